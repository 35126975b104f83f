"""Generators of the front-end content: layouts, armatures, maps, decor and placeholder pictures."""
