"""Every picture the generated content names, with the size the content expects of it.

Layouts, armatures and maps register their pictures here as they are built; the placeholder
generator then draws each one at that size. A name registered twice must agree on its size.
"""

import zlib

IMAGES_DIR = "images"
MAPS_DIR = "maps"


class ImageSpec:
    def __init__(self, name, width, height, style, colour, folder, detail):
        self.name = name
        self.width = width
        self.height = height
        self.style = style
        self.colour = colour
        self.folder = folder
        self.detail = detail


_registry = {}


def default_colour(name):
    """A muted colour that differs from picture to picture but never changes for one name."""
    h = zlib.crc32(name.encode("utf-8"))
    return (60 + (h & 0x7F), 60 + ((h >> 8) & 0x7F), 60 + ((h >> 16) & 0x7F))


def need(name, width, height, style="solid", colour=None, folder=IMAGES_DIR, detail=None):
    """Registers a picture; style is "solid" (what the picture's name says it is), "button" (a
    button with the caption its name gives), "plate" (a button or ground that carries a caption
    laid over it, so its middle stays plain), "frame" (transparent inside its outline), "shade" (a
    translucent dark inside its outline), "tiles" (a tileset strip; detail lists each tile's label)
    or "digits" (a strip of the glyphs 0 to 9 in equal cells)."""
    width, height = int(width), int(height)
    if width <= 0 or height <= 0:
        raise ValueError("picture %s has no area" % name)
    spec = ImageSpec(name, width, height, style, colour or default_colour(name), folder, detail)
    known = _registry.get(name)
    if known is not None:
        if (known.width, known.height, known.folder) != (width, height, folder):
            raise ValueError("picture %s registered as %dx%d and %dx%d"
                             % (name, known.width, known.height, width, height))
        return name
    _registry[name] = spec
    return name


def all_images():
    return [_registry[name] for name in sorted(_registry)]
