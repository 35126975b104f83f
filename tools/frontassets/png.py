"""Writes PNG files with the standard library: 8-bit palette pictures (with per-entry alpha) when
the picture has at most 256 colours, as the placeholder art always has, 8-bit RGBA otherwise."""

import struct
import sys
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _rows(data, stride, height):
    raw = bytearray()
    for row in range(height):
        raw.append(0)
        raw += data[row * stride:(row + 1) * stride]
    return bytes(raw)


def _palette_parts(canvas):
    """(PLTE, tRNS, indices) or None when the picture has more than 256 colours. Entries are in
    order of first appearance, so the same picture always gives the same file."""
    pixels = memoryview(canvas.pixels).cast("I")
    order = list(dict.fromkeys(pixels))
    if len(order) > 256:
        return None
    index_of = {colour: index for index, colour in enumerate(order)}
    indices = bytes(map(index_of.__getitem__, pixels))
    entries = [colour.to_bytes(4, sys.byteorder) for colour in order]
    palette = b"".join(entry[:3] for entry in entries)
    alphas = bytes(entry[3] for entry in entries).rstrip(b"\xff")
    return palette, alphas, indices


def encode(canvas):
    parts = _palette_parts(canvas)
    if parts is None:
        header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
        chunks = _chunk(b"IDAT", zlib.compress(_rows(canvas.pixels, canvas.width * 4, canvas.height), 9))
    else:
        palette, alphas, indices = parts
        header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 3, 0, 0, 0)
        chunks = _chunk(b"PLTE", palette)
        if alphas:
            chunks += _chunk(b"tRNS", alphas)
        chunks += _chunk(b"IDAT", zlib.compress(_rows(indices, canvas.width, canvas.height), 9))
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + chunks + _chunk(b"IEND", b"")
