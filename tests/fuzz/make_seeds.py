#!/usr/bin/env python3
"""Writes the fuzz seed corpora and the bitmap variants the loader must read.

Every variant shows the same 9 x 6 picture, so a test can check that each decodes the same way:
an odd width pads every row, and one black pixel off the diagonal tells the rows' order. Qt writes
only a few of these variants itself, hence this script. Run it from anywhere; it rewrites the
files it makes in bitmaps/ and corpus/ beside itself and leaves the others there alone: inputs
that once found a fault, kept as regression cases.
"""

import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

# K black, W white, G grey, R red; the top row first.
PICTURE = [
    "KKKKKKKKK",
    "KRWWGWWWK",
    "KWWWGWWWK",
    "KWWWGWWWK",
    "KWWWGWWKK",
    "KKKKKKKKK",
]
WIDTH, HEIGHT = len(PICTURE[0]), len(PICTURE)
RGB = {"K": (0, 0, 0), "W": (255, 255, 255), "G": (128, 128, 128), "R": (255, 0, 0)}
INDEX = {"K": 0, "W": 1, "G": 2, "R": 3}
PALETTE = [RGB["K"], RGB["W"], RGB["G"], RGB["R"]]

BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS = 0, 1, 2, 3


def padded(row: bytes) -> bytes:
    return row + bytes(-len(row) % 4)


def rows(top_down: bool):
    return PICTURE if top_down else list(reversed(PICTURE))


def info_header(size, bits, compression=BI_RGB, image_size=0, colors=0, top_down=False):
    height = -HEIGHT if top_down else HEIGHT
    header = struct.pack("<IiiHHIIiiII", size, WIDTH, height, 1, bits, compression,
                         image_size, 2835, 2835, colors, 0)
    return header + bytes(size - len(header))


def bitmap(header: bytes, extra: bytes, pixels: bytes) -> bytes:
    offset = 14 + len(header) + len(extra)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + extra + pixels


def palette(entries, entry_size=4):
    return b"".join(bytes((b, g, r, 0)[:entry_size]) for r, g, b in entries)


def indexed_rows(bits, top_down=False, mapping=INDEX):
    data = b""
    for line in rows(top_down):
        value, count, packed = 0, 0, bytearray()
        for ch in line:
            value = (value << bits) | mapping[ch]
            count += bits
            if count == 8:
                packed.append(value)
                value, count = 0, 0
        if count:
            packed.append(value << (8 - count))
        data += padded(bytes(packed))
    return data


def direct_rows(pack, top_down=False):
    return b"".join(padded(b"".join(pack(*RGB[ch]) for ch in line)) for line in rows(top_down))


def bgr24(r, g, b):
    return bytes((b, g, r))


def bgra32(r, g, b):
    return bytes((b, g, r, 0))


def rgb555(r, g, b):
    return struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)


def rgb565(r, g, b):
    return struct.pack("<H", (r >> 3) << 11 | (g >> 2) << 5 | b >> 3)


def masked(size, masks):
    """Packs a colour into a pixel of size bytes under red, green and blue masks, each channel
    scaled from 0..255 to its mask's range."""
    def pack(r, g, b):
        value = 0
        for channel, mask in zip((r, g, b), masks):
            shift = (mask & -mask).bit_length() - 1
            value |= round(channel * (mask >> shift) / 255) << shift
        return value.to_bytes(size, "little")
    return pack


def runs(line):
    """The row as (index, length) runs."""
    result = []
    for ch in line:
        if result and result[-1][0] == INDEX[ch]:
            result[-1][1] += 1
        else:
            result.append([INDEX[ch], 1])
    return result


def rle8_rows():
    # Encoded runs, one absolute run of three pixels per row, an end of line after each row.
    data = bytearray()
    for line in rows(False):
        indices = [INDEX[ch] for ch in line]
        data += bytes((0, 3, *indices[:3])) + bytes(1)  # absolute mode, padded to a word
        for index, length in runs(line[3:]):
            data += bytes((length, index))
        data += bytes((0, 0))
    return bytes(data[:-2]) + bytes((0, 1))


def rle8_skipping(skip):
    """Run-length rows that leave black pixels, palette entry 0, to the decoder: "delta" jumps
    over the black bottom row and each row's leading black, "end_of_line" ends each row before
    its black tail, "end_of_bitmap" ends the data before the black top row."""
    data = bytearray()
    lines = rows(False)
    if skip == "end_of_bitmap":
        lines = lines[:-1]
    for y, line in enumerate(lines):
        line_runs = runs(line)
        black_row = len(line_runs) == 1 and line_runs[0][0] == INDEX["K"]
        if skip == "delta" and black_row and y == 0:
            data += bytes((0, 2, 0, 1))
            continue
        if skip == "delta" and not black_row and line_runs[0][0] == INDEX["K"]:
            data += bytes((0, 2, line_runs[0][1], 0))
            line_runs = line_runs[1:]
        if skip == "end_of_line" and line_runs[-1][0] == INDEX["K"]:
            line_runs = line_runs[:-1]
        for index, length in line_runs:
            data += bytes((length, index))
        data += bytes((0, 0))
    return bytes(data[:-2]) + bytes((0, 1))  # the last end of line becomes the end of bitmap


# Every index a colour of its own: a skipped pixel left to the heap shows as a stray colour.
FULL_PALETTE = PALETTE + [(i, 255 - i, 100) for i in range(len(PALETTE), 256)]


def rle8_bitmap(data, stated_size=None, entries=PALETTE):
    size = len(data) if stated_size is None else stated_size
    return bitmap(info_header(40, 8, BI_RLE8, size, colors=len(entries)), palette(entries), data)


def rle4_rows():
    data = bytearray()
    for line in rows(False):
        indices = [INDEX[ch] for ch in line]
        data += bytes((0, 3, indices[0] << 4 | indices[1], indices[2] << 4))  # absolute mode
        for index, length in runs(line[3:]):
            data += bytes((length, index << 4 | index))
        data += bytes((0, 0))
    return bytes(data[:-2]) + bytes((0, 1))


def plain_bitmap(width, height, top_down=False):
    """A 24-bit picture of the plain layout whose every byte differs from its neighbours."""
    pixels = b"".join(padded(bytes((x * 7 + y * 13 + 1) % 256 for x in range(width * 3)))
                      for y in range(height))
    header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, 24,
                         BI_RGB, len(pixels), 2835, 2835, 0, 0)
    return bitmap(header, b"", pixels)


def variants():
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    masks555 = struct.pack("<III", 0x7C00, 0x03E0, 0x001F)
    masks888 = struct.pack("<III", 0xFF0000, 0x00FF00, 0x0000FF)
    masks_10_10_10 = (0x3FF00000, 0x000FFC00, 0x000003FF)
    masks_11_11_10 = (0xFFE00000, 0x001FFC00, 0x000003FF)
    rle8, rle4 = rle8_rows(), rle4_rows()
    one_bit = {"K": 0, "W": 1, "G": 0, "R": 0}
    v4 = info_header(108, 32, BI_BITFIELDS)
    v4 = v4[:40] + masks888 + bytes(4) + struct.pack("<I", 0x73524742) + v4[60:]  # no alpha, sRGB
    v4_565 = info_header(108, 16, BI_BITFIELDS)
    v4_565 = v4_565[:40] + masks565 + bytes(4) + struct.pack("<I", 0x73524742) + v4_565[60:]
    grey_table = palette([(k, k, k) for k in range(0, 256, 17)])  # unused by 16-bit pixels
    return {
        "1bit": bitmap(info_header(40, 1, colors=2), palette(PALETTE[:2]),
                       indexed_rows(1, mapping=one_bit)),
        "4bit": bitmap(info_header(40, 4, colors=4), palette(PALETTE), indexed_rows(4)),
        "8bit": bitmap(info_header(40, 8, colors=4), palette(PALETTE), indexed_rows(8)),
        "8bit_topdown": bitmap(info_header(40, 8, colors=4, top_down=True), palette(PALETTE),
                               indexed_rows(8, top_down=True)),
        "16bit_555": bitmap(info_header(40, 16), b"", direct_rows(rgb555)),
        "16bit_565_bitfields": bitmap(info_header(40, 16, BI_BITFIELDS), masks565,
                                      direct_rows(rgb565)),
        "16bit_555_bitfields": bitmap(info_header(40, 16, BI_BITFIELDS), masks555,
                                      direct_rows(rgb555)),
        "16bit_565_v4": bitmap(v4_565, b"", direct_rows(rgb565)),
        "16bit_palette_segment": bitmap(info_header(40, 16, colors=16), grey_table,
                                        direct_rows(rgb555)),
        "32bit_10_10_10": bitmap(info_header(40, 32, BI_BITFIELDS),
                                 struct.pack("<III", *masks_10_10_10),
                                 direct_rows(masked(4, masks_10_10_10))),
        "32bit_11_11_10": bitmap(info_header(40, 32, BI_BITFIELDS),
                                 struct.pack("<III", *masks_11_11_10),
                                 direct_rows(masked(4, masks_11_11_10))),
        "24bit": bitmap(info_header(40, 24), b"", direct_rows(bgr24)),
        "24bit_topdown": bitmap(info_header(40, 24, top_down=True), b"",
                                direct_rows(bgr24, top_down=True)),
        "32bit": bitmap(info_header(40, 32), b"", direct_rows(bgra32)),
        "32bit_bitfields": bitmap(info_header(40, 32, BI_BITFIELDS), masks888,
                                  direct_rows(bgra32)),
        "32bit_v4": bitmap(v4, b"", direct_rows(bgra32)),
        "24bit_v5": bitmap(info_header(124, 24), b"", direct_rows(bgr24)),
        "24bit_os2": bitmap(struct.pack("<IhhHH", 12, WIDTH, HEIGHT, 1, 24), b"",
                            direct_rows(bgr24)),
        "8bit_os2": bitmap(struct.pack("<IhhHH", 12, WIDTH, HEIGHT, 1, 8),
                           palette(PALETTE + [(0, 0, 0)] * 252, 3), indexed_rows(8)),
        "rle8": bitmap(info_header(40, 8, BI_RLE8, len(rle8), colors=4), palette(PALETTE), rle8),
        "rle4": bitmap(info_header(40, 4, BI_RLE4, len(rle4), colors=4), palette(PALETTE), rle4),
        "rle8_unsized": rle8_bitmap(rle8, stated_size=0),
        **{"rle8_" + skip: rle8_bitmap(rle8_skipping(skip), entries=FULL_PALETTE)
           for skip in ("delta", "end_of_line", "end_of_bitmap")},
    }


# The picture fuzz target's input: a fixed block of parameters, then the picture file's bytes.
# flags (bit 0: a template, else a work copy), frame file length, area width and height (16 bits
# each), 20 frame file bytes, click count, 8 clicks of x and y (signed 16 bits) and a colour
# (24 bits).
def picture_input(bmp, template, width, height, frame=b"", clicks=()):
    block = struct.pack("<BBHH", 1 if template else 0, len(frame), width, height)
    block += frame.ljust(20, b"\0") + bytes((len(clicks),))
    for x, y, color in list(clicks) + [(0, 0, 0)] * (8 - len(clicks)):
        block += struct.pack("<hh", x, y) + color.to_bytes(3, "little")
    return block + bmp


SETTINGS = {
    "worked_example": b"; remark\npocet_barev=4\nbarva=255\nbarva=65280\nbarva=16711680\n"
                      b"barva=0\nbarva=128\nroztahni_paletu=0\ntloustka_ramecku=-2\n"
                      b"konec_na_esc=0\notevripromaz_temp=0\n\n",
    "crlf_ctrl_z": b"konec_na_esc=0\r\n\tbarva=7 ; two keys: konec_na_esc=1\r\n"
                   b"pocet_barev=0x10\r\n\x1apocet_barev=2\n",
    "long_line": b"zavripromaz_temp=0\n" + b";" + b"x" * 1022 + b"\n" + b"y" * 1024 +
                 b"\nroztahni_barvu=0",
    "wrap": b"tloustka_ramecku=-2147483648\nbarva=4294967295\npocet_barev=1048577\n"
            b"barva=  +42abc\nkonec_na_esc=\n",
}


# The converter fuzz target's input: steps of an operation byte and its arguments. Texts are a
# length and one byte per character, an index into the target's alphabet.
CONVERTER_ALPHABET = " +-$xX0123456789aAfFgG"
EDIT1, EDIT2, EDIT3, RE, GE, BE = range(6)


def text(s):
    return bytes([len(s)] + [CONVERTER_ALPHABET.index(c) for c in s])


def edit(field, s, number=0):
    return bytes((0, field)) + text(s) + struct.pack("<i", number)


def slider(index, position):
    return bytes((1, index)) + struct.pack("<i", position)


def dialog(color):
    return bytes((2,)) + color.to_bytes(3, "little")


HEXCLICK, SPEEDBUTTON2, SPEEDBUTTON3, RGBCLICK, UPDATECOLOR = (bytes((n,)) for n in range(3, 8))

CONVERTER = {
    "dialog_cascade": dialog(5649426) + edit(GE, "300") + RGBCLICK,
    "hex_forms": edit(EDIT1, "ff") + HEXCLICK + edit(EDIT2, "123") + SPEEDBUTTON2 + edit(EDIT1, " 1")
                 + HEXCLICK,
    "index_forms": edit(EDIT3, "$FF", -1) + SPEEDBUTTON3 + edit(EDIT3, "99999999") + SPEEDBUTTON3
                   + edit(EDIT3, "X1000000", 2**31 - 1) + SPEEDBUTTON3 + edit(EDIT3, "-1") + SPEEDBUTTON3,
    "components": edit(RE, "007") + edit(BE, "-5") + edit(GE, "") + edit(RE, "$FF") + UPDATECOLOR,
    "sliders": slider(0, 255) + slider(1, -7) + slider(2, 1000) + edit(EDIT1, "12") + slider(0, 18),
    "parse": bytes((8,)) + text("0x1F") + struct.pack("<i", -2**31) + bytes((8,)) + text("+-5")
             + struct.pack("<i", 12),
}


def frame(left, top, right, bottom):
    return struct.pack("<iiii", left, top, right, bottom)


def write(folder, name, data):
    path = HERE / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    all_variants = variants()
    for name, data in all_variants.items():
        write("bitmaps", name + ".bmp", data)
        write("corpus/picture", name + "_template",
              picture_input(data, True, 60, 40, clicks=[(30, 20, 0x0000FF), (5, 5, 0x00FF00)]))
        write("corpus/picture", name + "_work_copy",
              picture_input(data, False, 12, 8, frame(1, 1, 9, 6),
                            clicks=[(2, 2, 0xFF0000), (11, 7, 0x123456)]))
    bmp24 = all_variants["24bit"]
    write("corpus/picture", "empty_area", picture_input(bmp24, True, 0, 0, clicks=[(0, 0, 1)]))
    write("corpus/picture", "work_copy_in_flat_area", picture_input(bmp24, False, 84, 0))
    write("corpus/picture", "short_frame_file", picture_input(bmp24, False, 20, 10, b"\1\2\3"))
    write("corpus/picture", "truncated", picture_input(bmp24[:-1], True, 30, 30))

    # The plain-layout reader's: each row padding, top-down, and 24-bit layouts left to Qt.
    for name in ("24bit", "24bit_topdown", "24bit_v5", "24bit_os2"):
        write("corpus/plain_bitmap", name, all_variants[name])
    for width in range(1, 5):
        write("corpus/plain_bitmap", f"width_{width}", plain_bitmap(width, 3))
    write("corpus/plain_bitmap", "top_down", plain_bitmap(5, 2, top_down=True))

    write("corpus/settings", "shipped", (HERE / "../../resources/nastaveni.ini").read_bytes())
    for name, text in SETTINGS.items():
        write("corpus/settings", name, text)

    for name, data in CONVERTER.items():
        write("corpus/converter", name, data)

    write("corpus/frame_file", "example", frame(0, 14, 914, 700))
    write("corpus/frame_file", "extremes", frame(-2**31, -1, 2**31 - 1, 0))
    write("corpus/frame_file", "short", bytes(15))
    write("corpus/frame_file", "long", frame(1, 2, 3, 4) + b"tail")


if __name__ == "__main__":
    main()
