"""An RGBA pixel buffer with the few drawing operations placeholder pictures need."""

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

    def outline(self, thickness, rgba):
        t = max(1, min(thickness, self.width // 2, self.height // 2))
        self.fill_rect(0, 0, self.width, t, rgba)
        self.fill_rect(0, self.height - t, self.width, t, rgba)
        self.fill_rect(0, 0, t, self.height, rgba)
        self.fill_rect(self.width - t, 0, t, self.height, rgba)

    def draw_text(self, text, x, y, scale, rgba):
        for index, char in enumerate(text):
            left = x + index * font.ADVANCE * scale
            for row, bits in enumerate(font.glyph(char)):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.fill_rect(left + col * scale, y + row * scale, scale, scale, rgba)

    def label(self, text, rgba, largest=4):
        """Draws text centred, as large as fits, cut into lines where that lets it grow; nothing when
        it cannot fit at all."""
        margin = 3
        room_w, room_h = self.width - 2 * margin, self.height - 2 * margin
        for scale in range(largest, 0, -1):
            per_line = (room_w + scale) // (font.ADVANCE * scale)
            if per_line < 1:
                continue
            lines = [text[i:i + per_line] for i in range(0, len(text), per_line)]
            line_h = (font.GLYPH_HEIGHT + 2) * scale
            total_h = len(lines) * line_h - 2 * scale
            if total_h > room_h or (len(lines) > 1 and per_line < 4):
                continue
            top = (self.height - total_h) // 2
            for number, line in enumerate(lines):
                left = (self.width - font.text_width(line, scale)) // 2
                self.draw_text(line, left, top + number * line_h, scale, rgba)
            return

    def corner_label(self, text, rgba, largest=2):
        """Draws text small in the top-left corner, as large as fits on one line, so that a caption
        laid over the middle of the picture stays readable; nothing when it cannot fit."""
        margin = 4
        for scale in range(largest, 0, -1):
            if font.text_width(text, scale) <= self.width - 2 * margin and \
                    font.GLYPH_HEIGHT * scale <= self.height - 2 * margin:
                self.draw_text(text, margin, margin, scale, rgba)
                return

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
