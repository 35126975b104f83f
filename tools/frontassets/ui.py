"""Builders for widgets of our layout format; each registers the pictures it names."""

from . import images

FONT = "Arial-BoldMT"
WHITE = [255, 255, 255]


def _common(kind, name, tag, pos, size, anchor, scale, visible, children):
    widget = {"kind": kind, "name": name, "tag": tag, "pos": list(pos), "size": list(size),
              "anchor": list(anchor)}
    if scale != 1:
        widget["scale"] = scale
    widget["visible"] = visible
    if children:
        widget["children"] = children
    return widget


def panel(name, pos, size, children, tag=0, anchor=(0, 0), touch=False, visible=True):
    widget = _common("Panel", name, tag, pos, size, anchor, 1, visible, children)
    widget["touch"] = touch
    widget["cascade"] = True
    widget["opacity"] = 255
    return widget


def root(children, size=(800, 480), touch=False):
    """A touch-enabled root swallows every tap over it: the window is modal."""
    return {"root": panel("Panel_0", (0, 0), size, children, touch=touch)}


def button(name, tag, pos, picture, size, scale=0.5, visible=True, children=None, style=None):
    """A button whose picture carries its caption, unless a text is laid over it."""
    if style is None:
        style = "plate" if any(child["kind"] in ("Text", "TextField") for child in children or []) else "button"
    images.need(picture, size[0], size[1], style)
    widget = _common("Button", name, tag, pos, size, (0.5, 0.5), scale, visible, children)
    widget.update({"normal": picture, "pressed": picture, "zoom": False, "touch": True})
    return widget


def image(name, pos, picture, size, tag=0, scale=1, visible=True, style="solid", colour=None,
          children=None):
    images.need(picture, size[0], size[1], style, colour)
    widget = _common("Image", name, tag, pos, size, (0.5, 0.5), scale, visible, children)
    widget["image"] = picture
    return widget


def text(name, pos, value, font_size, tag=0, colour=WHITE, visible=True, kind="Text"):
    width = max(20, font_size * max(1, len(value)))
    widget = _common(kind, name, tag, pos, (width, font_size + 6), (0.5, 0.5), 1, visible, None)
    widget.update({"text": value, "font": FONT, "fontSize": font_size, "color": list(colour)})
    return widget


def text_field(name, pos, value, font_size, tag=0, colour=WHITE):
    return text(name, pos, value, font_size, tag, colour, kind="TextField")


def atlas(name, pos, value, strip, cell, tag=0, visible=True, first="0", glyphs=10):
    images.need(strip, cell[0] * glyphs, cell[1], "digits")
    widget = _common("AtlasLabel", name, tag, pos, (cell[0] * max(1, len(value)), cell[1]),
                     (0.5, 0.5), 1, visible, None)
    widget.update({"text": value, "strip": strip, "cell": list(cell), "first": first})
    return widget


def list_view(name, pos, size, margin, scale=1, direction="vertical", bounce=True):
    """An empty list; its content is the code's. Anchored at its lower-left corner."""
    widget = _common("ListView", name, 0, pos, size, (0, 0), scale, True, None)
    widget.update({"direction": direction, "margin": margin, "bounce": bounce, "items": []})
    return widget


def find(widget, name):
    """Depth-first, case-sensitive lookup, as the game finds widgets."""
    if widget.get("name") == name:
        return widget
    for child in widget.get("children", []) + widget.get("items", []) + widget.get("pages", []):
        found = find(child, name)
        if found is not None:
            return found
    return None


def loading_bar(name, pos, picture, size, percent=0, visible=True):
    images.need(picture, size[0], size[1])
    widget = _common("LoadingBar", name, 0, pos, size, (0.5, 0.5), 1, visible, None)
    widget.update({"image": picture, "percent": percent})
    return widget


def scroll_view(name, pos, size, inner, children, direction="vertical", bounce=True, visible=True, touch=None):
    """Anchored at its lower-left corner; children lie in its inner area of size inner."""
    widget = _common("ScrollView", name, 0, pos, size, (0, 0), 1, visible, children)
    widget.update({"inner": list(inner), "direction": direction, "bounce": bounce})
    if touch is not None:
        widget["touch"] = touch
    return widget


def page_view(name, pos, size, pages):
    """Anchored at its lower-left corner; each page is a panel of the view's size."""
    widget = _common("PageView", name, 0, pos, size, (0, 0), 1, True, None)
    widget["pages"] = pages
    return widget
