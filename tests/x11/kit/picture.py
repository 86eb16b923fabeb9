# SPDX-License-Identifier: GPL-3.0-or-later
"""What the X server shows of a window: its pixels, their luminance and contrast as WCAG 2.1
measures them, saved as a PNG."""

import struct
import zlib
from collections import Counter

from Xlib import X


def luminance(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    darker, lighter = sorted((luminance(first), luminance(second)))
    return (lighter + 0.05) / (darker + 0.05)


class Frame:
    """A window's client area as the X server has it, or the rectangle given of it (the
    root window's, for a frame and what it holds)."""

    def __init__(self, window, rectangle=None):
        if rectangle is None:
            geometry = window.get_geometry()
            rectangle = (0, 0, geometry.width, geometry.height)
        x, y, self.width, self.height = rectangle
        self.data = window.get_image(x, y, self.width, self.height, X.ZPixmap, 0xFFFFFFFF).data

    def pixel(self, x, y):
        offset = (y * self.width + x) * 4
        blue, green, red = self.data[offset:offset + 3]
        return red, green, blue

    def pixels(self, x, y, width, height):
        return [self.pixel(column, row) for row in range(y, min(y + height, self.height))
                for column in range(x, min(x + width, self.width))]

    def mean_luminance(self):
        step = 7  # every seventh pixel is plenty
        sample = [self.pixel(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)]
        return sum(luminance(rgb) for rgb in sample) / len(sample)

    def text_contrast(self, rectangle):
        """Background: the commonest colour; text: the colour that stands out most from it."""
        pixels = self.pixels(*rectangle)
        background = Counter(pixels).most_common(1)[0][0]
        text = max(set(pixels), key=lambda colour: contrast(colour, background))
        return contrast(text, background), background, text

    def save(self, path):
        """The 32-bit BGRX pixels as an RGB PNG."""
        write_png(path, self.width, self.height, self.data)


def write_png(path, width, height, bgrx):
    rows = b"".join(
        b"\0" + bytes(value for pixel in range(width)
                      for value in reversed(bgrx[(row * width + pixel) * 4:(row * width + pixel) * 4 + 3]))
        for row in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
