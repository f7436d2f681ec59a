"""The PNG writer of the offline drawing scripts: 8-bit RGBA pictures, one
IDAT chunk compressed at level 9, no other chunks, so that a script run
again writes the same bytes as the pictures committed.

    import pngwrite
    data = pngwrite.png(width, height, raw)   # raw: rows, each after a 0
    pngwrite.write(path, rows)                # rows: RGBA bytes, no filter
"""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data):
    """One chunk: length, kind, data and the CRC of kind and data."""
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(width, height, raw):
    """The file's bytes for raw, the picture's rows of width RGBA pixels,
    each row after its filter byte (0, none)."""
    if width <= 0 or height <= 0:
        raise ValueError("a picture of %d x %d pixels" % (width, height))
    if len(raw) != height * (1 + 4 * width):
        raise ValueError("%d bytes for a picture of %d x %d pixels" % (len(raw), width, height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write(path, rows):
    """Writes rows (each the RGBA bytes of one row, all of one length) as
    the PNG file at path."""
    if not rows or len(rows[0]) % 4:
        raise ValueError("rows of RGBA pixels are needed")
    width = len(rows[0]) // 4
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    with open(path, "wb") as out:
        out.write(png(width, len(rows), raw))
