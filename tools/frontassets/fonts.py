"""Bitmap fonts (".fnt", the text form) with their page pictures, both in fonts/.

"u0202.fnt" draws the goods counts of the bag's grid: the digits 0 to 9, one cell each, on a
strip drawn by the placeholder generator in its "digits" style.
"""

from . import images

FONTS_DIR = "fonts"
DIGIT_CELL = (16, 24)


def _digit_font(face, page):
    width, height = DIGIT_CELL
    images.need(page, width * 10, height, "digits", folder=FONTS_DIR)
    lines = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=0,0' % (face, height),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (height, height - 4, width * 10, height),
        'page id=0 file="%s"' % page,
        "chars count=10",
    ]
    for digit in range(10):
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15"
                     % (ord("0") + digit, digit * width, width, height, width))
    return "\n".join(lines) + "\n"


FONT_FILES = {
    "u0202.fnt": lambda: _digit_font("u0202", "u0202.png"),
}
