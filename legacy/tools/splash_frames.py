#!/usr/bin/env python3
"""Draws the older shell's splash frames: assets/SplashImages/0.png .. 19.png, 540 x 960, a logo
(an orange disc with a white "K" and a ring of seven domain dots) that grows and settles.
Run from the repository root; the output is committed."""
import math
import os
import struct
import zlib

W, H, FRAMES = 540, 960, 20
TOP, BOTTOM = (0x62, 0x40, 0xD1), (0x3D, 0x24, 0x94)
ORANGE, WHITE = (0xFF, 0x9E, 0x29), (0xFF, 0xFF, 0xFF)
DOTS = [(0xE8, 0x4A, 0x5F), (0x2A, 0x9D, 0x8F), (0xF4, 0xA2, 0x61), (0x45, 0x7B, 0x9D),
        (0xE9, 0xC4, 0x6A), (0x8A, 0xB1, 0x7D), (0xB5, 0x65, 0xA7)]


def png(path, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def in_k(x, y, r):
    """The letter K inside a disc of radius r centred at 0: a stem and two arms."""
    s = r * 0.5
    w = r * 0.14
    if -s * 0.55 - w <= x <= -s * 0.55 + w and -s <= y <= s:
        return True
    for sign in (-1, 1):
        # the arm from the stem's middle to a corner
        x0, y0, x1, y1 = -s * 0.5, 0.0, s * 0.6, sign * s
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        if (x - px) ** 2 + (y - py) ** 2 <= w * w:
            return True
    return False


def frame(n):
    t = n / (FRAMES - 1)
    grow = 1 - (1 - t) ** 3                      # ease out
    r = 40 + 150 * grow
    ring = r + 50 * grow
    cx, cy = W / 2, H * 0.45
    dots = [(cx + ring * math.cos(a), cy + ring * math.sin(a))
            for a in (2 * math.pi * k / 7 - math.pi / 2 + (1 - grow) * 2 for k in range(7))]
    dot_r = 6 + 14 * grow
    rows = []
    for y in range(H):
        base = mix(TOP, BOTTOM, y / (H - 1))
        row = bytearray()
        for x in range(W):
            c = base
            dx, dy = x - cx, y - cy
            d2 = dx * dx + dy * dy
            if d2 <= r * r:
                c = ORANGE
                if grow > 0.35 and in_k(dx, dy, r):
                    c = mix(ORANGE, WHITE, min(1.0, (grow - 0.35) / 0.3))
            else:
                for i, (px, py) in enumerate(dots):
                    if (x - px) ** 2 + (y - py) ** 2 <= dot_r * dot_r:
                        c = DOTS[i]
                        break
            row += bytes(c)
        rows.append(row)
    return rows


if __name__ == "__main__":
    out = os.path.join("assets", "SplashImages")
    os.makedirs(out, exist_ok=True)
    for n in range(FRAMES):
        png(os.path.join(out, "%d.png" % n), frame(n))
