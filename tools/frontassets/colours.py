"""Colour helpers and a few shapes shared by the placeholder drawings."""

import math

WHITE = (255, 255, 255, 255)
BLACK = (16, 16, 20, 255)
GOLD = (240, 200, 60, 255)
CLEAR = (0, 0, 0, 0)


def opaque(colour):
    return tuple(colour[:3]) + (255,)


def with_alpha(colour, alpha):
    return tuple(colour[:3]) + (alpha,)


def darker(colour, factor=0.6):
    return tuple(int(c * factor) for c in colour[:3]) + (255,)


def lighter(colour, amount=0.4):
    return tuple(int(c + (255 - c) * amount) for c in colour[:3]) + (255,)


def star(picture, cx, cy, radius, rgba, points=5):
    """A filled star with its first point up."""
    corners = []
    for index in range(points * 2):
        r = radius if index % 2 == 0 else radius * 0.45
        angle = math.pi * index / points - math.pi / 2
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    picture.fill_polygon(corners, rgba)


def burst(picture, cx, cy, radius, rgba, rays=8):
    """A spiky burst, as sparks and hit flashes are drawn."""
    star(picture, cx, cy, radius, rgba, rays)
