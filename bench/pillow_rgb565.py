#!/usr/bin/env python3
"""The reference for convert's speed: what `displaytools convert PICTURE --format rgb565
-o OUTPUT` writes, done with Pillow the plain way a firmware developer would script it.

    pillow_rgb565.py PICTURE OUTPUT [REPORT]

The picture is drawn at the top-left corner of an area of its own size over F0F0F0
(alpha blended), each pixel narrowed to RGB565 (the top 5, 6 and 5 bits) and written as
"0xHHHH," 16 values to a line joined by a blank, LF line ends. REPORT, when given,
receives the milliseconds from the picture opened to the text written, without the
interpreter's start, so that the two can be compared both ways. Needs python3-pil
(scripts/convert-bench installs it).
"""
import sys
import time

from PIL import Image


def main():
    picture, output = sys.argv[1], sys.argv[2]
    start = time.perf_counter()
    image = Image.open(picture).convert("RGBA")
    area = Image.new("RGBA", image.size, (0xF0, 0xF0, 0xF0, 0xFF))
    area.alpha_composite(image)
    values = [
        "0x%04X," % (((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))
        for r, g, b, _ in area.getdata()
    ]
    lines = [" ".join(values[at:at + 16]) for at in range(0, len(values), 16)]
    with open(output, "w", newline="") as out:
        out.write("\n".join(lines) + "\n")
    elapsed = (time.perf_counter() - start) * 1000.0
    if len(sys.argv) > 3:
        with open(sys.argv[3], "w") as report:
            report.write("%f\n" % elapsed)


if __name__ == "__main__":
    main()
