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
    order of first appearance, so the same picture always gives the same file. Rows repeat a lot
    (skies, panels), so each distinct row is mapped once."""
    stride = canvas.width * 4
    index_of, rows, done = {}, [], {}
    for top in range(0, len(canvas.pixels), stride):
        row = bytes(canvas.pixels[top:top + stride])
        mapped = done.get(row)
        if mapped is None:
            colours = memoryview(row).cast("I")
            for colour in dict.fromkeys(colours):
                if colour not in index_of:
                    index_of[colour] = len(index_of)
            if len(index_of) > 256:
                return None
            mapped = done[row] = bytes(map(index_of.__getitem__, colours))
        rows.append(mapped)
    entries = [colour.to_bytes(4, sys.byteorder) for colour in index_of]
    palette = b"".join(entry[:3] for entry in entries)
    alphas = bytes(entry[3] for entry in entries).rstrip(b"\xff")
    return palette, alphas, b"".join(rows)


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
