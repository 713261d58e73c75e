#!/usr/bin/env python3
"""Draws the application's own images into assets/icon/ (run by hand when they change)."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 200
SAMPLES = 4  # per axis, for smooth edges


def png(path, pixels):
    size = len(pixels)
    rows = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def draw(shade, size=SIZE):
    """The shapes are drawn in a square of SIZE units, scaled to `size` pixels."""
    scale = SIZE / size
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px = (x + (sx + 0.5) / SAMPLES - size / 2) * scale
                    py = (y + (sy + 0.5) / SAMPLES - size / 2) * scale
                    colour = shade(px, py)
                    if colour:
                        weight = colour[3] / 255
                        for i in range(3):
                            acc[i] += colour[i] * weight
                        acc[3] += colour[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                # Colours were summed weighted by their alpha; divide it out again.
                row += [int(acc[0] / n * 255 / alpha), int(acc[1] / n * 255 / alpha), int(acc[2] / n * 255 / alpha), int(alpha)]
            else:
                row += [0, 0, 0, 0]
        pixels.append(row)
    return pixels


ORANGE = (247, 99, 12)
WHITE = (255, 255, 255)


def rounded_square(px, py, half, radius):
    dx = max(abs(px) - (half - radius), 0)
    dy = max(abs(py) - (half - radius), 0)
    return dx * dx + dy * dy <= radius * radius


def loading_logo(px, py):
    r = math.hypot(px, py)
    angle = (math.degrees(math.atan2(py, px)) + 360) % 360
    # A three-quarter ring whose brightness fades towards its tail, so the turn reads at a glance.
    if 78 <= r <= 96 and angle <= 270:
        fade = 0.35 + 0.65 * (1 - angle / 270)
        return (*ORANGE, 255 * fade)
    end = (87 * math.cos(0), 87 * math.sin(0))
    if math.hypot(px - end[0], py - end[1]) <= 9:
        return (*ORANGE, 255)
    # A keycap at the centre with a split line, the two halves of the keyboard.
    if rounded_square(px, py, 44, 12) and not rounded_square(px, py, 34, 6):
        return (*WHITE, 255)
    if abs(px) <= 3 and abs(py) <= 24:
        return (*WHITE, 255)
    return None


def app_icon(px, py):
    if rounded_square(px, py, 96, 28):
        if rounded_square(px, py, 52, 12) and not rounded_square(px, py, 40, 6):
            return (*WHITE, 255)
        if abs(px) <= 4 and abs(py) <= 28:
            return (*WHITE, 255)
        return (*ORANGE, 255)
    return None


def rounded_square_path(half, radius):
    """The outline of rounded_square() as SVG path data, centred on (0, 0)."""
    a, r = half, radius
    return (f"M{-a + r},{-a}H{a - r}A{r},{r} 0 0 1 {a},{-a + r}V{a - r}A{r},{r} 0 0 1 {a - r},{a}"
            f"H{-a + r}A{r},{r} 0 0 1 {-a},{a - r}V{-a + r}A{r},{r} 0 0 1 {-a + r},{-a}Z")


def app_icon_svg():
    """app_icon() as a scalable image: the same shapes in the same square of SIZE units."""
    orange = "#{:02X}{:02X}{:02X}".format(*ORANGE)
    half = SIZE // 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="{-half} {-half} {SIZE} {SIZE}">\n'
            f'  <path fill="{orange}" d="{rounded_square_path(96, 28)}"/>\n'
            f'  <path fill="#FFFFFF" fill-rule="evenodd" d="{rounded_square_path(52, 12)}{rounded_square_path(40, 6)}"/>\n'
            f'  <rect fill="#FFFFFF" x="-4" y="-28" width="8" height="56"/>\n'
            '</svg>\n')


# The installed program's id: the desktop entry, the AppStream metadata and the icons are named by it.
APP_ID = "com.korvane.KorvaneTool"

if __name__ == "__main__":
    out = Path(__file__).resolve().parent.parent / "assets" / "icon"
    out.mkdir(parents=True, exist_ok=True)
    png(out / "loading-logo.png", draw(loading_logo))
    png(out / "app-icon.png", draw(app_icon))
    # The installed desktop entry's icon, in the sizes of the hicolor theme, and scalable.
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        folder = out / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        png(folder / f"{APP_ID}.png", draw(app_icon, size))
    scalable = out / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{APP_ID}.svg").write_text(app_icon_svg())
