"""A small baseline JPEG encoder (8-bit, 4:4:4, standard Huffman tables), standard library only.

Placeholder pictures are mostly flat, so blocks of one colour skip the DCT: their only
coefficient is the DC term, 8 x (sample - 128).
"""

import math
import struct

_LUMA_QUANT = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
_CHROMA_QUANT = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32

# Natural (row-major) index of each zigzag position; the quantisation tables above are row-major.
_ZIGZAG = [
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]

# Huffman tables of the JPEG standard's annex K: code-length counts (1..16), then the symbols.
_DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
_DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
_AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
    0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5,
    0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA])
_AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], [
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0,
    0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26,
    0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5,
    0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA])

_DCT = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16)
         for x in range(8)] for u in range(8)]


def _codes(table):
    """Symbol -> (code, length), built canonically from the code-length counts."""
    counts, symbols = table
    result, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            result[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return result


def _scaled(table, quality):
    factor = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (q * factor + 50) // 100)) for q in table]


class _BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def write(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)


def _magnitude(value):
    """(category, bits) of a coefficient as the entropy coder writes it."""
    size = abs(value).bit_length()
    bits = value if value >= 0 else value + (1 << size) - 1
    return size, bits


def _fdct(samples):
    rows = [[sum(_DCT[u][x] * samples[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [sum(_DCT[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]


def _segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def encode(width, height, rgb_rows, quality=90):
    """JPEG bytes of an image given as rows of RGB bytes (top row first)."""
    quant = [_scaled(_LUMA_QUANT, quality), _scaled(_CHROMA_QUANT, quality)]
    dc_codes = [_codes(_DC_LUMA), _codes(_DC_CHROMA)]
    ac_codes = [_codes(_AC_LUMA), _codes(_AC_CHROMA)]
    colour_cache = {}

    def ycc(pixel):
        found = colour_cache.get(pixel)
        if found is None:
            r, g, b = pixel
            found = (0.299 * r + 0.587 * g + 0.114 * b - 128,
                     -0.168736 * r - 0.331264 * g + 0.5 * b,
                     0.5 * r - 0.418688 * g - 0.081312 * b)
            colour_cache[pixel] = found
        return found

    writer = _BitWriter()
    previous_dc = [0, 0, 0]

    def encode_block(component, coefficients):
        table = 0 if component == 0 else 1
        q = quant[table]
        zz = [int(round(coefficients[n] / q[n])) for n in _ZIGZAG]
        diff = zz[0] - previous_dc[component]
        previous_dc[component] = zz[0]
        size, bits = _magnitude(diff)
        code, length = dc_codes[table][size]
        writer.write(code, length)
        if size:
            writer.write(bits, size)
        run = 0
        for i in range(1, 64):
            if zz[i] == 0:
                run += 1
                continue
            while run > 15:
                code, length = ac_codes[table][0xF0]
                writer.write(code, length)
                run -= 16
            size, bits = _magnitude(zz[i])
            code, length = ac_codes[table][(run << 4) | size]
            writer.write(code, length)
            writer.write(bits, size)
            run = 0
        if run:
            code, length = ac_codes[table][0x00]
            writer.write(code, length)

    def encode_flat(component, value):
        # A block of one colour has only its DC term: the AC terms all quantise to zero.
        table = 0 if component == 0 else 1
        dc = int(round(8 * value / quant[table][0]))
        diff = dc - previous_dc[component]
        previous_dc[component] = dc
        size, bits = _magnitude(diff)
        code, length = dc_codes[table][size]
        writer.write(code, length)
        if size:
            writer.write(bits, size)
        code, length = ac_codes[table][0x00]
        writer.write(code, length)

    transformed = {}
    for by in range(0, height, 8):
        block_rows = [rgb_rows[min(by + r, height - 1)] for r in range(8)]
        for bx in range(0, width, 8):
            if bx + 8 <= width:
                slices = [row[bx * 3:bx * 3 + 24] for row in block_rows]
                first_row = slices[0]
                if first_row == first_row[:3] * 8 and all(line == first_row for line in slices):
                    for component, value in enumerate(ycc(tuple(first_row[:3]))):
                        encode_flat(component, value)
                    continue
                key = b"".join(slices)
                found = transformed.get(key)
                if found is not None:
                    for component in range(3):
                        encode_block(component, found[component])
                    continue
            pixels = []
            for row in block_rows:
                for c in range(8):
                    x = min(bx + c, width - 1) * 3
                    pixels.append((row[x], row[x + 1], row[x + 2]))
            first = pixels[0]
            if all(p == first for p in pixels):
                for component, value in enumerate(ycc(first)):
                    encode_block(component, [8 * value] + [0.0] * 63)
                continue
            converted = [ycc(p) for p in pixels]
            coefficients = [_fdct([c[component] for c in converted]) for component in range(3)]
            if bx + 8 <= width:
                transformed[key] = coefficients
            for component in range(3):
                encode_block(component, coefficients[component])
    writer.flush()

    out = bytearray(b"\xFF\xD8")
    out += _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for index, table in enumerate(quant):
        out += _segment(0xDB, bytes([index]) + bytes(table[n] for n in _ZIGZAG))
    out += _segment(0xC0, struct.pack(">BHHB", 8, height, width, 3)
                    + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for klass_id, table in ((0x00, _DC_LUMA), (0x10, _AC_LUMA), (0x01, _DC_CHROMA), (0x11, _AC_CHROMA)):
        out += _segment(0xC4, bytes([klass_id]) + bytes(table[0]) + bytes(table[1]))
    out += _segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += writer.out
    out += b"\xFF\xD9"
    return bytes(out)

