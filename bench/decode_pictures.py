"""Writes the decode benchmark's pictures into a folder: a 4000 x 3000 photo-like picture
(smooth gradients under fine noise, as a camera's) as PNG, JPEG (quality 90, 4:2:0),
GIF (a 256-colour palette) and WebP (lossy, quality 80)."""
import random
import sys

from PIL import Image

folder = sys.argv[1]
width, height = 4000, 3000
rnd = random.Random(3)
noise = bytes(rnd.randrange(24) for _ in range(width * height))
red = Image.linear_gradient('L').resize((width, height))
green = red.rotate(90, expand=False)
blue = Image.radial_gradient('L').resize((width, height))
grain = Image.frombytes('L', (width, height), noise)
picture = Image.merge('RGB', (Image.blend(red, grain, 0.1), green, Image.blend(blue, grain, 0.2)))
picture.save(f'{folder}/photo.png', compress_level=6)
picture.save(f'{folder}/photo.jpg', quality=90, subsampling=2)
picture.convert('P', palette=Image.Palette.ADAPTIVE, colors=256).save(f'{folder}/photo.gif')
picture.save(f'{folder}/photo.webp', quality=80)
