"""An RGBA pixel buffer with the few drawing operations placeholder pictures need."""

import math

from . import font


class Canvas:
    def __init__(self, width, height, rgba):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(rgba) * (width * height))

    def fill_rect(self, x, y, w, h, rgba):
        """Fills the rectangle whose top-left corner is (x, y), clipped to the canvas."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x0 >= x1 or y0 >= y1:
            return
        run = bytes(rgba) * (x1 - x0)
        for row in range(y0, y1):
            start = (row * self.width + x0) * 4
            self.pixels[start:start + len(run)] = run

    def fill_spans(self, top, spans, rgba):
        """Fills one horizontal run per row from row top down: spans holds (left, right) pairs,
        right exclusive; a pair with right <= left leaves its row alone."""
        for offset, (left, right) in enumerate(spans):
            self.fill_rect(left, top + offset, right - left, 1, rgba)

    def fill_ellipse(self, x, y, w, h, rgba):
        """Fills the ellipse inscribed in the rectangle whose top-left corner is (x, y)."""
        if w <= 0 or h <= 0:
            return
        spans = []
        for row in range(h):
            dy = (2 * row + 1 - h) / h
            half = w / 2 * math.sqrt(max(0.0, 1 - dy * dy))
            spans.append((x + int(round(w / 2 - half)), x + int(round(w / 2 + half))))
        self.fill_spans(y, spans, rgba)

    def fill_polygon(self, points, rgba):
        """Fills a polygon (even-odd rule) sampled at pixel centres; points are (x, y) pairs."""
        top = max(0, int(math.floor(min(p[1] for p in points))))
        bottom = min(self.height, int(math.ceil(max(p[1] for p in points))))
        edges = list(zip(points, points[1:] + points[:1]))
        for row in range(top, bottom):
            centre = row + 0.5
            crossings = sorted(x0 + (centre - y0) * (x1 - x0) / (y1 - y0)
                               for (x0, y0), (x1, y1) in edges if (y0 <= centre) != (y1 <= centre))
            for left, right in zip(crossings[0::2], crossings[1::2]):
                start, end = int(math.floor(left + 0.5)), int(math.floor(right + 0.5))
                self.fill_rect(start, row, end - start, 1, rgba)

    def line(self, x0, y0, x1, y1, thickness, rgba):
        """A straight stroke of the given thickness between two points, with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            self.fill_rect(int(x0 - thickness / 2), int(y0 - thickness / 2), thickness, thickness, rgba)
            return
        nx, ny = -dy / length * thickness / 2, dx / length * thickness / 2
        self.fill_polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], rgba)

    def vertical_gradient(self, x, y, w, h, top_rgba, bottom_rgba, steps=8):
        """Bands of colour from top to bottom in a few steps, so the picture keeps a small palette."""
        for band in range(steps):
            t = band / max(1, steps - 1)
            rgba = tuple(int(round(a + (b - a) * t)) for a, b in zip(top_rgba, bottom_rgba))
            y0 = y + h * band // steps
            self.fill_rect(x, y0, w, y + h * (band + 1) // steps - y0, rgba)

    def outline(self, thickness, rgba):
        t = max(1, min(thickness, self.width // 2, self.height // 2))
        self.fill_rect(0, 0, self.width, t, rgba)
        self.fill_rect(0, self.height - t, self.width, t, rgba)
        self.fill_rect(0, 0, t, self.height, rgba)
        self.fill_rect(self.width - t, 0, t, self.height, rgba)

    def frame_rect(self, x, y, w, h, rgba):
        """A one-pixel rectangle's edge around the box whose top-left corner is (x, y)."""
        for left, top, width, height in ((x, y, w, 1), (x, y + h - 1, w, 1), (x, y, 1, h), (x + w - 1, y, 1, h)):
            self.fill_rect(left, top, width, height, rgba)

    def cut_corners(self, size):
        """Makes the four corners transparent in steps, so a plate reads as rounded."""
        for step in range(size):
            span = size - step
            for x in (0, self.width - span):
                self.fill_rect(x, step, span, 1, (0, 0, 0, 0))
                self.fill_rect(x, self.height - 1 - step, span, 1, (0, 0, 0, 0))

    def draw_text(self, text, x, y, scale, rgba):
        for index, char in enumerate(text):
            left = x + index * font.ADVANCE * scale
            for row, bits in enumerate(font.glyph(char)):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.fill_rect(left + col * scale, y + row * scale, scale, scale, rgba)

    def caption(self, text, rgba, largest=4, shadow=None):
        """Draws a caption centred, as large as fits, broken into lines between words; with a
        shadow colour each glyph gets a one-step drop shadow so it reads on any ground. Returns
        whether it fitted."""
        margin = 3 + max(1, min(3, self.width // 16, self.height // 16))
        room_w, room_h = self.width - 2 * margin, self.height - 2 * margin
        words = text.split()
        for scale in range(largest, 0, -1):
            lines = _break_words(words, (room_w + scale) // (font.ADVANCE * scale))
            if lines is None:
                continue
            line_h = (font.GLYPH_HEIGHT + 2) * scale
            total_h = len(lines) * line_h - 2 * scale
            if total_h > room_h:
                continue
            top = (self.height - total_h) // 2
            for number, line in enumerate(lines):
                left = (self.width - font.text_width(line, scale)) // 2
                if shadow is not None:
                    self.draw_text(line, left + max(1, scale // 2), top + number * line_h + max(1, scale // 2),
                                   scale, shadow)
                self.draw_text(line, left, top + number * line_h, scale, rgba)
            return True
        return False

    def paste(self, source, x, y):
        """Copies the pixels of source that are not fully transparent to (x, y), replacing what
        lies there."""
        for row in range(source.height):
            for col in range(source.width):
                at = (row * source.width + col) * 4
                if source.pixels[at + 3]:
                    self.fill_rect(x + col, y + row, 1, 1, bytes(source.pixels[at:at + 4]))

    def rgb_rows(self):
        """Rows of RGB bytes (alpha dropped), for encoders without transparency."""
        rows = []
        for row in range(self.height):
            start = row * self.width * 4
            rgba = self.pixels[start:start + self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3] = rgba[0::4]
            rgb[1::3] = rgba[1::4]
            rgb[2::3] = rgba[2::4]
            rows.append(bytes(rgb))
        return rows


def _break_words(words, per_line):
    """Words gathered into lines of at most per_line characters; None when a word is longer."""
    if per_line < 1 or any(len(word) > per_line for word in words):
        return None
    lines = []
    for word in words:
        if lines and len(lines[-1]) + 1 + len(word) <= per_line:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines
