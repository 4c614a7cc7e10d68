#!/usr/bin/env python3
"""Draws the pictures and icons of maskcraft and panelcast, and the drawings of
docs/formats.md, and writes them as BMP, ICO, PNG and raw resource files. Standard library only, no randomness: the same
bytes come out on every run, so the committed files only change when a drawing
changes.

    python3 art/make_art.py                   # rewrite the committed files
    python3 art/make_art.py --preview DIR     # also write enlarged PNGs to DIR
"""

import argparse
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
MASKCRAFT_RESOURCES = ROOT / "maskcraft" / "resources"
PANELCAST_RESOURCES = ROOT / "panelcast" / "resources"
# The desktop's theme icons, one folder per size; the install renames each
# file to its program's desktop id.
HICOLOR_ICONS = ROOT / "packaging" / "icons"
HICOLOR_SIZES = (16, 32, 48, 64, 128, 256)

# The ids the panelcast executable gives its icon group and its three images.
PANELCAST_ICON_GROUP_ID = 1
PANELCAST_ICON_IDS = (30001, 30002, 30003)

# ---------------------------------------------------------------------------
# Palettes. A picture is a list of rows, top row first; a pixel is a palette
# index, or None where an icon is transparent.

# The sixteen colours of a 4-bit Windows icon, in the system's own order.
VGA16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, SILVER, GREY, YELLOW, CYAN, WHITE = 0, 4, 7, 8, 11, 14, 15

MONO = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]
MONO_BLACK, MONO_WHITE = 0, 1


def blank(width, height, fill=None):
    return [[fill] * width for _ in range(height)]


# ---------------------------------------------------------------------------
# File formats, all little-endian.


def row_stride(width, bits_per_pixel):
    """Bytes of one BMP row: rows are padded to whole 32-bit words."""
    return (width * bits_per_pixel + 31) // 32 * 4


def pack_row(values, bits_per_pixel, stride):
    """Packs small integers into bytes, leftmost pixel in the high bits."""
    per_byte = 8 // bits_per_pixel
    out = bytearray(stride)
    for i, value in enumerate(values):
        shift = 8 - bits_per_pixel * (i % per_byte + 1)
        out[i // per_byte] |= value << shift
    return bytes(out)


def bitmap_info_header(width, height, bits_per_pixel, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits_per_pixel, 0,
                       image_size, 2835, 2835, colours_used, 0)


def rgb_quads(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def bmp_file(info_and_pixels, pixel_offset):
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info_and_pixels), 0, 0, 14 + pixel_offset)
    return header + info_and_pixels


def bmp_1bit(picture, palette):
    """A bottom-up 1-bit BMP with a BITMAPINFOHEADER."""
    height, width = len(picture), len(picture[0])
    stride = row_stride(width, 1)
    pixels = b"".join(pack_row(row, 1, stride) for row in reversed(picture))
    info = bitmap_info_header(width, height, 1, len(pixels), len(palette)) + rgb_quads(palette)
    return bmp_file(info + pixels, len(info))


def bmp_24bit(rgb_rows):
    """A bottom-up 24-bit BI_RGB BMP with a BITMAPINFOHEADER."""
    height, width = len(rgb_rows), len(rgb_rows[0])
    stride = row_stride(width, 24)
    rows = []
    for row in reversed(rgb_rows):
        data = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row)
        rows.append(data + bytes(stride - len(data)))
    pixels = b"".join(rows)
    info = bitmap_info_header(width, height, 24, len(pixels), 0)
    return bmp_file(info + pixels, len(info))


class IconImage:
    """One image of an icon as Windows stores it: a BITMAPINFOHEADER of double
    height, the colour table, the colour (XOR) bitmap, then the 1-bit AND mask
    whose set bits mark the transparent pixels."""

    def __init__(self, picture, palette, bits_per_pixel):
        self.height, self.width = len(picture), len(picture[0])
        self.colours = len(palette)
        self.bits_per_pixel = bits_per_pixel
        colour_stride = row_stride(self.width, bits_per_pixel)
        mask_stride = row_stride(self.width, 1)
        colour = b"".join(
            pack_row([0 if p is None else p for p in row], bits_per_pixel, colour_stride)
            for row in reversed(picture))
        mask = b"".join(
            pack_row([1 if p is None else 0 for p in row], 1, mask_stride)
            for row in reversed(picture))
        header = bitmap_info_header(self.width, 2 * self.height, bits_per_pixel,
                                    len(colour) + len(mask), 0)
        self.data = header + rgb_quads(palette) + colour + mask

    def directory_fields(self):
        """Width, height, colour count, reserved, planes, bit count, size."""
        return struct.pack("<BBBBHHI", self.width % 256, self.height % 256,
                           self.colours % 256, 0, 1, self.bits_per_pixel, len(self.data))


def ico_file(images):
    """ICONDIR, one ICONDIRENTRY per image, then the images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + 16 * len(images)
    entries, bodies = b"", b""
    for image in images:
        entries += image.directory_fields() + struct.pack("<I", offset)
        bodies += image.data
        offset += len(image.data)
    return out + entries + bodies


def group_icon_directory(images, ids):
    """The RT_GROUP_ICON resource: like ICONDIR, but each entry names the
    RT_ICON resource that holds its image instead of a file offset."""
    out = struct.pack("<HHH", 0, 1, len(images))
    for image, resource_id in zip(images, ids):
        out += image.directory_fields() + struct.pack("<H", resource_id)
    return out


def png_file(rows):
    """An 8-bit RGB PNG, or RGBA when the pixels carry an alpha value."""
    height, width = len(rows), len(rows[0])
    channels = len(rows[0][0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8,
                                      6 if channels == 4 else 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# Small drawing helpers on palette pictures.


def fill_rect(picture, left, top, right, bottom, colour):
    """Fills the inclusive rectangle."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            picture[y][x] = colour


def stamp(picture, left, top, rows, colour):
    """Sets the pixels marked '#' in a small pattern of strings."""
    for dy, row in enumerate(rows):
        for dx, mark in enumerate(row):
            if mark == "#":
                picture[top + dy][left + dx] = colour


# ---------------------------------------------------------------------------
# maskcraft: the sample glyph and the program's icon.

# A mouse pointer on a 7 x 7 grid: the icon draws it in cells, the sample
# glyph in pixels, so the icon shows what the program turns into row masks.
POINTER_CELLS = [
    "#......",
    "##.....",
    "###....",
    "####...",
    "#####..",
    "##.##..",
    "#...##.",
]


def sample_glyph():
    """A bold mouse pointer, black on white: asymmetric both ways, so a
    mirrored or upside-down row mask is obvious at a glance."""
    size = 32
    glyph = blank(size, size, MONO_WHITE)
    tip_x, tip_y = 10, 2
    for y in range(size):
        for x in range(size):
            if pointer_contains(x - tip_x + 0.5, y - tip_y + 0.5):
                glyph[y][x] = MONO_BLACK
    return glyph


def pointer_contains(x, y):
    """The pointer in its own coordinates: tip at the origin, 24 pixels tall."""
    # The head: a wedge between the left edge and a 45-degree right edge.
    if 0 <= x and 0 <= y <= 19 and x <= y * 0.75:
        # The notch under the head, where the tail leaves it.
        if y > 15 and x > 3.5 and not in_tail(x, y):
            return False
        return True
    return in_tail(x, y)


def in_tail(x, y):
    """A bar from the middle of the head down and to the right."""
    # Axis from (3.5, 13) to (10, 27); distance from it below 2.4 pixels.
    ax, ay, bx, by = 3.5, 13.0, 10.0, 27.0
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    if not 0.0 <= t <= 1.0:
        return False
    px, py = ax + t * dx - x, ay + t * dy - y
    return px * px + py * py <= 2.4 * 2.4


HEX_FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "x": ["...", "#.#", ".#.", "#.#", "..."],
    "F": ["###", "#..", "##.", "#..", "#.."],
}


def maskcraft_icon():
    """A 7 x 7 pixel grid holding the pointer glyph in black cells, with a
    '0xF' hex tag in the corner: a picture becoming hexadecimal."""
    icon = blank(32, 32)
    cell, cells = 4, 7
    extent = cell * cells  # grid lines at 0, 4, ..., 28
    fill_rect(icon, 0, 0, extent, extent, SILVER)
    for row, marks in enumerate(POINTER_CELLS):
        for column, mark in enumerate(marks):
            left, top = column * cell + 1, row * cell + 1
            fill_rect(icon, left, top, left + cell - 2, top + cell - 2,
                      BLACK if mark == "#" else WHITE)
    for i in range(extent + 1):  # the frame
        icon[0][i] = icon[extent][i] = icon[i][0] = icon[i][extent] = GREY
    tag_left, tag_top = 17, 22
    fill_rect(icon, tag_left, tag_top, 31, 31, BLACK)
    fill_rect(icon, tag_left + 1, tag_top + 1, 30, 30, NAVY)
    for i, character in enumerate("0xF"):
        stamp(icon, tag_left + 2 + 4 * i, tag_top + 2, HEX_FONT[character], YELLOW)
    return icon


# ---------------------------------------------------------------------------
# panelcast: a window seen at an angle, casting a shadow.


class SlantedWindow:
    """A window turned away to the right, in perspective: its left edge is near
    and tall, its right edge far and short. u runs across the window (0 to 1),
    v from the top edge to the bottom edge (0 to 1). Lengths are fractions of
    the icon size, so every image size shows the same drawing."""

    LEFT, RIGHT = 0.09, 0.75
    TOP = (0.16, 0.28)       # the top edge at the left and at the right
    BOTTOM = (0.80, 0.67)    # the bottom edge at the left and at the right
    SHADOW = (0.12, 0.09)    # where the shadow falls, from the window
    TITLE = 0.24             # the title bar's share of the height

    def __init__(self, size):
        self.size = size

    def coordinates(self, x, y, shift=(0.0, 0.0)):
        """(u, v) of the pixel centre (x, y), or of the shadow when shifted."""
        return self.uv((x + 0.5) / self.size, (y + 0.5) / self.size, shift)

    def uv(self, fx, fy, shift=(0.0, 0.0)):
        """(u, v) of a point given in fractions of the icon size."""
        px, py = fx - shift[0], fy - shift[1]
        u = (px - self.LEFT) / (self.RIGHT - self.LEFT)
        top, bottom = self.edges(u)
        return u, (py - top) / (bottom - top)

    def edges(self, u):
        """The top and the bottom edge at u, in fractions of the icon size."""
        return (self.TOP[0] + (self.TOP[1] - self.TOP[0]) * u,
                self.BOTTOM[0] + (self.BOTTOM[1] - self.BOTTOM[0]) * u)

    def in_window(self, x, y):
        u, v = self.coordinates(x, y)
        return 0.0 <= u <= 1.0 and 0.0 <= v <= 1.0

    def in_title(self, x, y):
        u, v = self.coordinates(x, y)
        return 0.0 <= u <= 1.0 and 0.0 <= v < self.TITLE

    def in_shadow(self, x, y):
        u, v = self.coordinates(x, y, self.SHADOW)
        return 0.0 <= u <= 1.0 and 0.0 <= v <= 1.0

    def on_outline(self, x, y):
        """Inside, next to the outside: a one-pixel frame at any size. Only
        the upright edges count beside a pixel, so the sloping edges step
        as thin staircases instead of doubling at every step."""
        if not self.in_window(x, y):
            return False
        if not self.in_window(x, y - 1) or not self.in_window(x, y + 1):
            return True
        return any(not 0.0 <= self.coordinates(x + dx, y)[0] <= 1.0 for dx in (-1, 1))


def panelcast_icon(size, monochrome):
    """White window, cyan title bar, grey shadow; in two colours the title
    bar is black and the shadow a 50% dither over transparency."""
    window = SlantedWindow(size)
    icon = blank(size, size)
    for y in range(size):
        for x in range(size):
            if window.on_outline(x, y):
                pixel = MONO_BLACK if monochrome else BLACK
            elif window.in_title(x, y):
                pixel = MONO_BLACK if monochrome else CYAN
            elif window.in_window(x, y):
                pixel = MONO_WHITE if monochrome else WHITE
            elif window.in_shadow(x, y):
                if monochrome:
                    pixel = MONO_BLACK if (x + y) % 2 == 0 else None
                else:
                    pixel = GREY
            else:
                pixel = None
            icon[y][x] = pixel
    return icon


# ---------------------------------------------------------------------------
# The desktop's theme icons: the drawings of the 32 x 32 icons at any size,
# with smooth edges. A drawing is a function from a point of the icon, in
# fractions of its size, to an (r, g, b) colour, or None where the icon is clear.


def render_smooth(size, colour_at, samples=4):
    """RGBA rows: each pixel is the mean colour of the points of a samples x
    samples grid inside it that the drawing covers, its alpha their share."""
    offsets = [(i + 0.5) / samples for i in range(samples)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total, covered = [0.0, 0.0, 0.0], 0
            for oy in offsets:
                for ox in offsets:
                    colour = colour_at((x + ox) / size, (y + oy) / size)
                    if colour is not None:
                        covered += 1
                        for channel, value in enumerate(colour):
                            total[channel] += value
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(v / covered)) for v in total) +
                           (int(round(255 * covered / samples ** 2)),))
        rows.append(row)
    return rows


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x < right and top <= y < bottom):
        return False
    nearest_x = min(max(x, left + radius), right - radius)
    nearest_y = min(max(y, top + radius), bottom - radius)
    return (x - nearest_x) ** 2 + (y - nearest_y) ** 2 <= radius * radius


def near_segment(x, y, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    t = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0), 1.0)
    return (ax + t * dx - x) ** 2 + (ay + t * dy - y) ** 2 <= half_width * half_width


# The tag's characters as shapes on the 3 x 5 cells of HEX_FONT: round where
# the small icon can only step.
SMOOTH_HEX_FONT = {
    "0": lambda x, y: (in_rounded_rect(x, y, 0, 0, 3, 5, 1.2) and
                       not in_rounded_rect(x, y, 1, 1, 2, 4, 0.4)),
    "x": lambda x, y: (near_segment(x, y, 0.5, 1.5, 2.5, 3.5, 0.55) or
                       near_segment(x, y, 2.5, 1.5, 0.5, 3.5, 0.55)),
    "F": lambda x, y: (0 <= x < 1 and 0 <= y < 5) or (0 <= x < 3 and 0 <= y < 1) or
                      (0 <= x < 2.4 and 2 <= y < 3),
}


def maskcraft_smooth(fx, fy):
    """maskcraft_icon's grid, pointer and '0xF' tag, measured in its 32 pixels."""
    x, y = fx * 32, fy * 32
    if x >= 17 and y >= 22:  # the tag lies over the grid's corner
        if not (18 <= x < 31 and 23 <= y < 31):
            return VGA16[BLACK]
        for i, character in enumerate("0xF"):
            if SMOOTH_HEX_FONT[character](x - (19 + 4 * i), y - 24):
                return VGA16[YELLOW]
        return VGA16[NAVY]
    if x >= 29 or y >= 29:
        return None
    if x < 1 or y < 1 or x >= 28 or y >= 28:
        return VGA16[GREY]
    column, row = int(x // 4), int(y // 4)
    if x - 4 * column < 1 or y - 4 * row < 1:
        return VGA16[SILVER]
    return VGA16[BLACK if POINTER_CELLS[row][column] == "#" else WHITE]


def panelcast_smooth(size):
    """panelcast_icon's slanted window, with an outline of a 32nd of the
    icon, and never thinner than a pixel."""
    window = SlantedWindow(size)
    outline = max(1.0 / 32, 1.0 / size)
    across = outline / (window.RIGHT - window.LEFT)

    def colour_at(fx, fy):
        u, v = window.uv(fx, fy)
        if 0.0 <= u <= 1.0 and 0.0 <= v <= 1.0:
            top, bottom = window.edges(u)
            down = outline / (bottom - top)
            if not (across <= u <= 1.0 - across and down <= v <= 1.0 - down):
                return VGA16[BLACK]
            return VGA16[CYAN if v < window.TITLE else WHITE]
        u, v = window.uv(fx, fy, window.SHADOW)
        if 0.0 <= u <= 1.0 and 0.0 <= v <= 1.0:
            return VGA16[GREY]
        return None

    return colour_at


# ---------------------------------------------------------------------------
# panelcast's sample picture: a sunflower for a 132 x 176 display.


def lerp(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(colour, factor):
    return tuple(c * factor for c in colour)


def blend_over(under, over, alpha):
    return lerp(under, over, alpha)


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


class Sunflower:
    WIDTH, HEIGHT = 132, 176
    HEAD = (66.0, 60.0)
    DISC_RADIUS = 22.0
    PETAL_BASE = 18.0
    GOLDEN_ANGLE = math.pi * (3.0 - math.sqrt(5.0))
    SEEDS = 140
    SEED_RADIUS = 1.25

    def __init__(self):
        self.seeds = self._place_seeds()
        self.seed_buckets = {}
        for seed in self.seeds:
            key = (int(seed[0] // 4), int(seed[1] // 4))
            self.seed_buckets.setdefault(key, []).append(seed)
        self.leaves = [
            # base on the stem, angle (radians, y down), length, half width
            (self.stem_x(122.0), 122.0, math.radians(-28), 40.0, 10.0),
            (self.stem_x(143.0), 143.0, math.radians(205), 35.0, 9.0),
        ]

    def _place_seeds(self):
        spread = (self.DISC_RADIUS - 2.0) / math.sqrt(self.SEEDS)
        seeds = []
        for i in range(1, self.SEEDS + 1):
            radius, angle = spread * math.sqrt(i), i * self.GOLDEN_ANGLE
            seeds.append((self.HEAD[0] + radius * math.cos(angle),
                          self.HEAD[1] + radius * math.sin(angle), radius))
        return seeds

    # Layers, back to front. Each takes the colour so far and paints over it.

    def horizon(self, x):
        return 140.0 + 5.0 * math.sin(x / 17.0) + 3.0 * math.sin(x / 7.0 + 1.0)

    def hills(self, x):
        return 126.0 + 9.0 * math.sin(x / 23.0 + 2.0)

    def sky(self, x, y):
        colour = lerp((34, 86, 186), (178, 214, 246), y / 140.0)
        sun_distance = math.hypot(x - 18.0, y - 18.0)
        glow = math.exp(-max(sun_distance - 9.0, 0.0) / 6.0) * 0.55
        colour = blend_over(colour, (255, 244, 190), glow)
        if sun_distance < 9.0:
            colour = lerp((255, 250, 205), (255, 226, 120), sun_distance / 9.0)
        cloud = 0.0
        for cx, cy, r in ((104, 20, 8), (116, 25, 7), (95, 26, 6.5), (110, 29, 7.5), (124, 30, 5)):
            cloud = max(cloud, 1.0 - smoothstep(r - 2.0, r + 1.0, math.hypot(x - cx, y - cy)))
        cloud_colour = lerp((255, 255, 255), (200, 212, 228), (y - 14.0) / 20.0)
        return blend_over(colour, cloud_colour, cloud)

    def ground(self, x, y, colour):
        if y > self.hills(x):
            depth = (y - self.hills(x)) / 20.0
            colour = lerp((120, 170, 120), (88, 146, 78), depth)
        if y > self.horizon(x):
            depth = (y - self.horizon(x)) / (self.HEIGHT - self.horizon(x))
            colour = lerp((110, 180, 60), (34, 92, 26), depth)
            blades = math.sin(x * 1.9 + 2.2 * math.sin(y * 0.37)) * math.sin(y * 0.8 + x * 0.3)
            colour = scale(colour, 1.0 + 0.16 * blades)
        return colour

    def stem_x(self, y):
        return self.HEAD[0] + 5.0 * math.sin((y - 84.0) / 30.0)

    def stem(self, x, y, colour):
        if y < self.HEAD[1] + 10.0:
            return colour
        half_width = 3.0 + (y - 80.0) / 96.0 * 1.5
        across = (x - self.stem_x(y)) / half_width
        if abs(across) > 1.0:
            return colour
        light = 0.65 + 0.5 * max(0.0, 1.0 - (across + 0.35) ** 2)
        return scale((62, 136, 40), light)

    def leaf(self, x, y, colour, base_x, base_y, angle, length, half_width):
        dx, dy = x - base_x, y - base_y
        along = dx * math.cos(angle) + dy * math.sin(angle)
        across = -dx * math.sin(angle) + dy * math.cos(angle)
        if not 0.0 < along < length:
            return colour
        u = along / length
        across -= 5.0 * u * u  # the leaf droops towards its tip
        width = half_width * math.sin(math.pi * u) ** 0.75 * (1.0 - 0.35 * u)
        if abs(across) >= width:
            return colour
        side = across / width
        leaf_colour = lerp((96, 170, 56), (42, 110, 32), (side + 1.0) / 2.0)
        vein = (along - abs(across) * 1.3) % 7.0
        if vein < 0.9 and u > 0.1:
            leaf_colour = scale(leaf_colour, 1.15)
        if abs(across) < 0.7:
            leaf_colour = (150, 196, 96)
        edge = smoothstep(0.8, 1.0, abs(side))
        return lerp(leaf_colour, (30, 80, 24), edge * 0.6)

    def petals(self, x, y, colour, count, offset, max_half_width, shade):
        dx, dy = x - self.HEAD[0], y - self.HEAD[1]
        radius = math.hypot(dx, dy)
        if radius < self.PETAL_BASE or radius > 56.0:
            return colour
        angle = math.atan2(dy, dx)
        step = 2.0 * math.pi / count
        nearest = round((angle - offset) / step)
        for k in (nearest - 1, nearest, nearest + 1):
            index = k % count
            delta = angle - (offset + k * step)
            along, across = radius * math.cos(delta), radius * math.sin(delta)
            tip = 49.0 + 4.0 * math.sin(index * 2.3 + offset * 5.0)
            u = (along - self.PETAL_BASE) / (tip - self.PETAL_BASE)
            if not 0.0 < u < 1.0:
                continue
            # Widest a third of the way out, narrowing to a point.
            width = max_half_width * 2.5 * math.sqrt(u) * (1.0 - u) ** 0.9
            if abs(across) >= width:
                continue
            petal = lerp((228, 128, 16), (255, 212, 36), u / 0.7)
            if u > 0.7:
                petal = lerp((255, 212, 36), (255, 238, 110), (u - 0.7) / 0.3)
            petal = scale(petal, 1.0 - 0.28 * (abs(across) / width) ** 2)
            if abs(across) < 0.5:
                petal = scale(petal, 0.9)  # the crease along the middle
            return scale(petal, shade)
        return colour

    def disc(self, x, y, colour):
        radius = math.hypot(x - self.HEAD[0], y - self.HEAD[1])
        if radius > self.DISC_RADIUS:
            return colour
        r = radius / self.DISC_RADIUS
        base = lerp((120, 104, 30), (96, 56, 20), r / 0.4) if r < 0.4 else \
            lerp((96, 56, 20), (62, 34, 14), (r - 0.4) / 0.6)
        for sx, sy, seed_radius in self.nearby_seeds(x, y):
            d = math.hypot(x - sx, y - sy)
            if d < self.SEED_RADIUS:
                inner = seed_radius / self.DISC_RADIUS < 0.35
                dark = (70, 62, 18) if inner else (44, 24, 10)
                highlight = (156, 136, 56) if inner else (150, 96, 40)
                # lit from the upper left
                lit = max(0.0, -((x - sx) + (y - sy)) / (self.SEED_RADIUS * 1.5))
                return lerp(dark, highlight, lit)
        rim = smoothstep(self.DISC_RADIUS - 2.5, self.DISC_RADIUS, radius)
        return lerp(base, (40, 22, 10), rim)

    def nearby_seeds(self, x, y):
        bx, by = int(x // 4), int(y // 4)
        for key in ((bx + i, by + j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
            yield from self.seed_buckets.get(key, ())

    def colour_at(self, x, y):
        colour = self.sky(x, y)
        colour = self.ground(x, y, colour)
        colour = self.stem(x, y, colour)
        for leaf in self.leaves:
            colour = self.leaf(x, y, colour, *leaf)
        colour = self.petals(x, y, colour, 17, math.pi / 17.0, 6.8, 0.8)
        colour = self.petals(x, y, colour, 17, 0.0, 5.6, 1.0)
        return self.disc(x, y, colour)

    def render(self, samples=3):
        """Each pixel is the mean of samples x samples points inside it."""
        rows = []
        offsets = [(i + 0.5) / samples for i in range(samples)]
        for y in range(self.HEIGHT):
            row = []
            for x in range(self.WIDTH):
                total = [0.0, 0.0, 0.0]
                for oy in offsets:
                    for ox in offsets:
                        for channel, value in enumerate(self.colour_at(x + ox, y + oy)):
                            total[channel] += value
                row.append(tuple(min(255, max(0, int(round(v / samples ** 2)))) for v in total))
            rows.append(row)
        return rows


# ---------------------------------------------------------------------------
# The drawings of docs/formats.md: where each pixel's bits go. A cell is one bit
# (or, in a picture, one pixel); the number in it is the pixel it belongs to, or in
# the byte-order drawings the bit of the value it holds. The rules are written here
# apart from the C++ engine, from docs/formats.md's text.

DOC_IMAGES = ROOT / "docs" / "images"
CELL = 20
GAP = 6
MARGIN = 10
INK = (0x20, 0x20, 0x20)
FAINT = (0x90, 0x90, 0x90)
PAPER = (0xFF, 0xFF, 0xFF)
PADDING = (0xE4, 0xE4, 0xE4)
# Light colours told apart easily, one for each pixel number in turn.
PIXEL_COLOURS = [
    (0xF4, 0xA5, 0xA5), (0xA5, 0xD8, 0xF4), (0xB8, 0xE9, 0xA0), (0xF7, 0xD7, 0x8A),
    (0xD2, 0xB4, 0xF0), (0x9E, 0xE6, 0xD6), (0xF5, 0xBF, 0xE0), (0xD9, 0xD9, 0x9A),
]
CHANNEL_COLOURS = {"r": (0xF2, 0x9B, 0x9B), "g": (0x9F, 0xDB, 0x96), "b": (0x9D, 0xC1, 0xF2),
                   "a": (0xF3, 0xD3, 0x8C), "y": (0xC8, 0xC8, 0xC8), "i": (0xCB, 0xB6, 0xEA),
                   "-": PAPER}

# Digits of 3 x 5 dots, drawn twice as large.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


class Canvas:
    def __init__(self, width, height):
        self.rows = [[PAPER] * width for _ in range(height)]

    def box(self, left, top, width, height, fill, edge=INK):
        for y in range(top, top + height):
            for x in range(left, left + width):
                on_edge = y in (top, top + height - 1) or x in (left, left + width - 1)
                self.rows[y][x] = edge if on_edge else fill

    def number(self, value, centre_x, centre_y, colour=INK):
        text = str(value)
        width = len(text) * 8 - 2
        left, top = centre_x - width // 2, centre_y - 5
        for i, digit in enumerate(text):
            for dy, line in enumerate(DIGITS[digit]):
                for dx, dot in enumerate(line):
                    if dot == "1":
                        for sy in range(2):
                            for sx in range(2):
                                self.rows[top + dy * 2 + sy][left + i * 8 + dx * 2 + sx] = colour


def layout_bytes(width, height, bits, layout, order):
    """The packed bytes of a width x height picture: for each byte, its eight bits from
    the highest down, each the number of the pixel it holds (row after row), or None."""
    per_byte = 8 // bits
    if layout == "pages":
        pages = (height + per_byte - 1) // per_byte
        out = [[None] * 8 for _ in range(pages * width)]
        for y in range(height):
            for x in range(width):
                shift = (y % per_byte) * bits
                for b in range(bits):
                    out[(y // per_byte) * width + x][7 - shift - b] = y * width + x
        return out
    lines, length = (height, width) if layout == "rows" else (width, height)
    line_bytes = (length * bits + 7) // 8
    out = [[None] * 8 for _ in range(lines * line_bytes)]
    for line in range(lines):
        for k in range(length):
            pixel = line * width + k if layout == "rows" else k * width + line
            position = k * bits
            within = position % 8
            shift = 8 - bits - within if order == "msb" else within
            for b in range(bits):
                out[line * line_bytes + position // 8][7 - shift - b] = pixel
    return out


def layout_diagram(width, height, bits, layout, order):
    """The picture's pixels numbered, and beside it the bytes in memory order, each
    numbered at its left, the highest bit first; grey bits hold no pixel (zero)."""
    packed = layout_bytes(width, height, bits, layout, order)
    picture_w, picture_h = width * CELL, height * CELL
    bytes_left = MARGIN + picture_w + 3 * CELL
    bytes_h = len(packed) * (CELL + GAP) - GAP
    canvas = Canvas(bytes_left + 8 * CELL + MARGIN, 2 * MARGIN + max(picture_h, bytes_h))
    for y in range(height):
        for x in range(width):
            pixel = y * width + x
            left, top = MARGIN + x * CELL, MARGIN + y * CELL
            canvas.box(left, top, CELL + 1, CELL + 1, PIXEL_COLOURS[pixel % len(PIXEL_COLOURS)])
            canvas.number(pixel, left + CELL // 2 + 1, top + CELL // 2 + 1)
    for index, bits_of_byte in enumerate(packed):
        top = MARGIN + index * (CELL + GAP)
        canvas.number(index, bytes_left - CELL, top + CELL // 2 + 1, FAINT)
        for i, pixel in enumerate(bits_of_byte):
            fill = PADDING if pixel is None else PIXEL_COLOURS[pixel % len(PIXEL_COLOURS)]
            canvas.box(bytes_left + i * CELL, top, CELL + 1, CELL + 1, fill)
        # One number for each run of bits of one pixel, in the run's middle.
        i = 0
        while i < 8:
            j = i
            while j < 8 and bits_of_byte[j] == bits_of_byte[i]:
                j += 1
            if bits_of_byte[i] is not None:
                centre = bytes_left + (i + j) * CELL // 2 + 1
                canvas.number(bits_of_byte[i], centre, top + CELL // 2 + 1)
            i = j
    return canvas.rows


# Each format's value from its highest bit down: the channel of every bit.
FORMAT_BITS = [
    ("mono", "y"), ("grey2", "yy"), ("grey4", "y" * 4), ("grey8", "y" * 8),
    ("a1", "a"), ("a2", "aa"), ("a4", "a" * 4), ("a8", "a" * 8),
    ("index1", "i"), ("index2", "ii"), ("index4", "i" * 4), ("index8", "i" * 8),
    ("rgb332", "rrrgggbb"), ("rgb444", "----" + "rrrrggggbbbb"),
    ("rgb565", "rrrrrgggggg" + "bbbbb"), ("rgb666", "rrrrrr--gggggg--bbbbbb--"),
    ("rgb888", "r" * 8 + "g" * 8 + "b" * 8), ("argb8888", "a" * 8 + "r" * 8 + "g" * 8 + "b" * 8),
    # The colour array's value; the alpha stands in an a8 array beside it.
    ("rgb565a8", "rrrrrgggggg" + "bbbbb"),
]


# The colour formats with --channel-order bgr: the colour fields the other way round,
# each keeping its width and the unused bits below it.
FORMAT_BITS_BGR = [
    ("rgb332", "bbgggrrr"), ("rgb444", "----" + "bbbbggggrrrr"),
    ("rgb565", "bbbbbgggggg" + "rrrrr"), ("rgb666", "bbbbbb--gggggg--rrrrrr--"),
    ("rgb888", "b" * 8 + "g" * 8 + "r" * 8), ("argb8888", "a" * 8 + "b" * 8 + "g" * 8 + "r" * 8),
]


def format_values_diagram(formats=FORMAT_BITS):
    """One line a format, in the order of --format: the value's bits, the highest at the
    left, coloured by channel (grey: luminance, amber: alpha, white: always zero),
    right-aligned so that bit 0 stands in one column; the bits a pixel takes at the left."""
    label_w = 3 * CELL
    canvas = Canvas(2 * MARGIN + label_w + 32 * CELL, 2 * MARGIN + len(formats) * (CELL + GAP))
    for line, (_, channels) in enumerate(formats):
        top = MARGIN + line * (CELL + GAP)
        canvas.number(len(channels), MARGIN + label_w // 2, top + CELL // 2 + 1, FAINT)
        left = MARGIN + label_w + (32 - len(channels)) * CELL
        for i, channel in enumerate(channels):
            canvas.box(left + i * CELL, top, CELL + 1, CELL + 1, CHANNEL_COLOURS[channel])
            bit = len(channels) - 1 - i
            canvas.number(bit, left + i * CELL + CELL // 2 + 1, top + CELL // 2 + 1)
    return canvas.rows


def byte_order_diagram(channels):
    """One pixel's value in memory: the upper line little-endian, the lower big-endian;
    each byte's bits from the highest down, numbered by the bit of the value they hold."""
    units = len(channels) // 8
    canvas = Canvas(2 * MARGIN + units * (8 * CELL + GAP), 2 * MARGIN + 2 * CELL + 2 * GAP + CELL)
    for line, order in enumerate(("little", "big")):
        top = MARGIN + line * (CELL + 2 * GAP + CELL // 2)
        for place in range(units):
            byte = place if order == "little" else units - 1 - place
            left = MARGIN + place * (8 * CELL + GAP)
            for i in range(8):
                bit = byte * 8 + 7 - i
                channel = channels[len(channels) - 1 - bit]
                canvas.box(left + i * CELL, top, CELL + 1, CELL + 1, CHANNEL_COLOURS[channel])
                canvas.number(bit, left + i * CELL + CELL // 2 + 1, top + CELL // 2 + 1)
    return canvas.rows


# The drawings, by file name: (what to draw, its arguments).
LAYOUT_DIAGRAMS = {
    "mono-rows-msb": (10, 2, 1, "rows", "msb"),
    "mono-rows-lsb": (10, 2, 1, "rows", "lsb"),
    "mono-columns-msb": (2, 10, 1, "columns", "msb"),
    "mono-columns-lsb": (2, 10, 1, "columns", "lsb"),
    "mono-pages": (3, 10, 1, "pages", "msb"),
    "grey2-rows-msb": (5, 1, 2, "rows", "msb"),
    "grey2-rows-lsb": (5, 1, 2, "rows", "lsb"),
    "grey4-rows-msb": (3, 1, 4, "rows", "msb"),
    "grey2-pages": (2, 5, 2, "pages", "msb"),
    "grey4-pages": (2, 3, 4, "pages", "msb"),
}
BYTE_ORDER_DIAGRAMS = {
    "rgb565-byte-order": "rrrrrgggggg" + "bbbbb",
    "rgb888-byte-order": "r" * 8 + "g" * 8 + "b" * 8,
    "argb8888-byte-order": "a" * 8 + "r" * 8 + "g" * 8 + "b" * 8,
}


def write_format_diagrams():
    DOC_IMAGES.mkdir(parents=True, exist_ok=True)
    write(DOC_IMAGES / "formats-values.png", png_file(format_values_diagram()))
    write(DOC_IMAGES / "formats-values-bgr.png", png_file(format_values_diagram(FORMAT_BITS_BGR)))
    for name, arguments in LAYOUT_DIAGRAMS.items():
        write(DOC_IMAGES / f"formats-{name}.png", png_file(layout_diagram(*arguments)))
    for name, channels in BYTE_ORDER_DIAGRAMS.items():
        write(DOC_IMAGES / f"formats-{name}.png", png_file(byte_order_diagram(channels)))


# ---------------------------------------------------------------------------
# The drawing of docs/fonts.md: one glyph of a glyph set, its box and offsets. The glyph
# is hand.bdf's j (tests/font/): 3 x 9 pixels, x offset -1, y offset -7, advance 4, in a
# font of ascent 7 and descent 2.

GLYPH_J = ["001", "000", "011", "001", "001", "001", "001", "101", "010"]
BASELINE = (0xD0, 0x30, 0x30)
PEN = (0x20, 0x60, 0xD0)
BOX = (0xF7, 0xD7, 0x8A)
GRID = (0xDD, 0xDD, 0xDD)


def glyph_box_diagram():
    """A grid of pixels from 2 left of the pen to 2 right of the next pen position, from
    the ascent to the descent: the glyph's box filled, its ink dark, the baseline a red
    line, the pen position (0) and the next one (the advance, 4) blue squares on it."""
    left, right, top, bottom = -2, 6, -7, 2
    x_off, y_off, advance = -1, -7, 4
    columns, rows = right - left, bottom - top
    canvas = Canvas(2 * MARGIN + columns * CELL + 1, 2 * MARGIN + rows * CELL + 1)
    for row in range(rows):
        for column in range(columns):
            x, y = left + column, top + row
            in_box = 0 <= x - x_off < 3 and 0 <= y - y_off < 9
            ink = in_box and GLYPH_J[y - y_off][x - x_off] == "1"
            fill = INK if ink else (BOX if in_box else PAPER)
            canvas.box(MARGIN + column * CELL, MARGIN + row * CELL, CELL + 1, CELL + 1, fill,
                       edge=GRID if not in_box else FAINT)
    baseline_y = MARGIN + (0 - top) * CELL
    for x in range(MARGIN - 4, MARGIN + columns * CELL + 5):
        for dy in (-1, 0, 1):
            canvas.rows[baseline_y + dy][x] = BASELINE
    for pen_x in (0, advance):
        centre = MARGIN + (pen_x - left) * CELL
        for y in range(baseline_y - 4, baseline_y + 5):
            for x in range(centre - 4, centre + 5):
                canvas.rows[y][x] = PEN
    return canvas.rows


def write_font_diagrams():
    write(DOC_IMAGES / "fonts-glyph-box.png", png_file(glyph_box_diagram()))


# ---------------------------------------------------------------------------


def to_rgb(picture, palette, transparent=(255, 214, 228)):
    return [[transparent if p is None else palette[p] for p in row] for row in picture]


def enlarge(rgb_rows, factor):
    return [[p for p in row for _ in range(factor)] for row in rgb_rows for _ in range(factor)]


def write(path, data):
    path.write_bytes(data)
    print(f"{path.relative_to(ROOT)}: {len(data)} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path,
                        help="folder for enlarged PNG views of every picture")
    arguments = parser.parse_args()

    glyph = sample_glyph()
    mask_icon = maskcraft_icon()
    write(MASKCRAFT_RESOURCES / "sample-glyph.bmp", bmp_1bit(glyph, MONO))
    write(MASKCRAFT_RESOURCES / "maskcraft.ico", ico_file([IconImage(mask_icon, VGA16, 4)]))

    panel_pictures = [
        (panelcast_icon(32, monochrome=True), MONO, 1),
        (panelcast_icon(32, monochrome=False), VGA16, 4),
        (panelcast_icon(16, monochrome=False), VGA16, 4),
    ]
    panel_images = [IconImage(*picture) for picture in panel_pictures]
    write(PANELCAST_RESOURCES / "panelcast.ico", ico_file(panel_images))
    for image, resource_id in zip(panel_images, PANELCAST_ICON_IDS):
        write(PANELCAST_RESOURCES / f"panelcast-icon-{resource_id}.bin", image.data)
    write(PANELCAST_RESOURCES / f"panelcast-icongroup-{PANELCAST_ICON_GROUP_ID}.bin",
          group_icon_directory(panel_images, PANELCAST_ICON_IDS))

    for size in HICOLOR_SIZES:
        folder = HICOLOR_ICONS / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        write(folder / "maskcraft.png", png_file(render_smooth(size, maskcraft_smooth)))
        write(folder / "panelcast.png", png_file(render_smooth(size, panelcast_smooth(size))))

    sunflower = Sunflower().render()
    write(PANELCAST_RESOURCES / "sun_flower.bmp", bmp_24bit(sunflower))

    write_format_diagrams()
    write_font_diagrams()

    if arguments.preview:
        folder = arguments.preview
        folder.mkdir(parents=True, exist_ok=True)
        views = {
            "sample-glyph": enlarge(to_rgb(glyph, MONO), 8),
            "maskcraft-icon": enlarge(to_rgb(mask_icon, VGA16), 8),
            "sun_flower": enlarge(sunflower, 3),
        }
        for (picture, palette, _), resource_id in zip(panel_pictures, PANELCAST_ICON_IDS):
            views[f"panelcast-icon-{resource_id}"] = enlarge(to_rgb(picture, palette),
                                                             256 // len(picture))
        for name, rows in views.items():
            (folder / f"{name}.png").write_bytes(png_file(rows))
        print(f"previews in {folder}")


if __name__ == "__main__":
    main()
