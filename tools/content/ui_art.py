"""Draws the images of the UI packages "Preload", "GameMain" and "Gears" into assets/UI/.

Bright, rounded casual style: thick dark outlines, a light top and a darker "lip" at the bottom of
buttons, gold coins, tool icons for the three buy buttons. Frames are drawn small and stretched with
nine-slice grids (the grids are given in ui_packages.py, next to the items that use them).

    python3 tools/content/ui_art.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from raster import (Canvas, capsule, circle, ellipse, greyscale, linear, polygon, radial, rotated, rrect,  # noqa: E402
                    solid, star)

OUT = os.path.join(kit.ASSETS, "UI")
INK = "#1F2A44"  # outline of icons


def sticker(c, parts, width=5, line=INK):
    """Parts (shape, paint) drawn over one common outline, like a die-cut sticker."""
    union = parts[0][0]
    for s, _ in parts[1:]:
        union = union | s
    c.fill(union.grow(width), line)
    for s, p in parts:
        c.fill(s, p)


# --- GameMain ---------------------------------------------------------------------------------------

def coin(size=64):
    c = Canvas(size, size)
    k = size / 64
    m = size / 2
    c.fill(circle(m, m, 30 * k), "#8A4B08")
    c.fill(circle(m, m, 27 * k), linear((0, 6 * k), (0, 58 * k), "#FFE36A", "#F5A623"))
    c.stroke(circle(m, m, 20 * k), 2.5 * k, "#D88A12")
    c.fill(star(m, m + 1 * k, 11 * k, 5 * k), "#FFF3B8")
    c.stroke(star(m, m + 1 * k, 11 * k, 5 * k), 1.6 * k, "#D88A12")
    c.fill(ellipse(m - 9 * k, m - 12 * k, 9 * k, 5 * k), solid("#FFFFFF", 0.55))
    return c


def pill(w, h, fill="#1C2E4AB8", border=(1, 1, 1, 0.95), line=3):
    c = Canvas(w, h)
    shape = rrect(2, 2, w - 2, h - 2, (h - 4) / 2)
    c.fill(shape, fill)
    c.stroke(shape, line, solid(border))
    return c


def button(top, bottom, lip, ink, pressed=False, size=112):
    c = Canvas(size, size)
    s = size
    c.fill(rrect(2, 2, s - 2, s - 2, 30), ink)
    c.fill(rrect(5, 5, s - 5, s - 5, 27), lip)
    face_top = 12 if pressed else 5
    face_bottom = s - 8 if pressed else s - 15
    c.fill(rrect(5, face_top, s - 5, face_bottom, 27), linear((0, face_top), (0, face_bottom), top, bottom))
    c.fill(rrect(16, face_top + 6, s - 16, face_top + 30, 12), solid("#FFFFFF", 0.32))
    return c


def drill():
    c = Canvas(128, 128)
    body = rrect(18, 30, 90, 70, 16)
    handle = rotated(rrect(42, 56, 68, 108, 9), 55, 82, 14)
    battery = rrect(30, 100, 78, 118, 6)
    chuck = rrect(88, 38, 102, 62, 4)
    bit = polygon([(100, 41), (126, 50), (100, 59)])
    sticker(c, [(handle, linear((0, 60), (0, 108), "#4A4E5C", "#2A2D36")),
                (battery, linear((0, 100), (0, 118), "#FFC23A", "#E8901A")),
                (body, linear((0, 30), (0, 70), "#FFB347", "#FF7A1A")),
                (chuck, "#8A919C"), (bit, linear((0, 41), (0, 59), "#E8EDF2", "#9AA3AE"))])
    for x in (106, 113):
        c.fill(capsule(x, 45, x + 3, 55, 1.2), "#6A737E")
    c.fill(rrect(26, 36, 74, 46, 5), solid("#FFFFFF", 0.4))
    c.fill(circle(36, 58, 5), "#2A2D36")
    return c


def bomb():
    c = Canvas(128, 128)
    ball = circle(58, 76, 40)
    cap = rotated(rrect(46, 26, 74, 42, 4), 60, 34, 25)
    fuse = capsule(70, 30, 84, 18, 3.5) | capsule(84, 18, 96, 20, 3.5)
    sticker(c, [(fuse, "#C89A5A"), (cap, linear((0, 26), (0, 42), "#9AA3AE", "#5A616C")),
                (ball, radial(44, 60, 60, "#5C6272", "#15171E"))])
    c.fill(ellipse(42, 60, 13, 9), solid("#FFFFFF", 0.45))
    c.fill(star(100, 18, 17, 6, 8), "#FFB020")
    c.fill(star(100, 18, 10, 4, 8), "#FFF2A0")
    return c


def hammer():
    c = Canvas(128, 128)
    handle = capsule(28, 110, 80, 46, 8)
    head = rotated(rrect(54, 20, 118, 54, 7), 86, 37, 39)
    band = rotated(rrect(78, 20, 94, 54, 2), 86, 37, 39)
    sticker(c, [(handle, linear((20, 0), (36, 0), "#D08A48", "#9A5A26")),
                (head, linear((0, 18), (0, 58), "#D6DCE3", "#7C8490")), (band, "#5A616C")])
    c.fill(rotated(rrect(60, 24, 112, 32, 3), 86, 37, 39), solid("#FFFFFF", 0.45))
    return c


def building_icon():
    c = Canvas(64, 72)
    sticker(c, [(rrect(10, 10, 54, 66, 4), linear((0, 10), (0, 66), "#F08A66", "#C8553A")),
                (rrect(6, 6, 58, 14, 3), "#8A3A2A")], width=4)
    for row in range(3):
        for col in range(2):
            x, y = 17 + col * 18, 20 + row * 15
            c.fill(rrect(x, y, x + 12, y + 9, 2), "#FFE9A8")
    return c


def bar_fill():
    c = Canvas(32, 64)
    shape = rrect(0, 0, 32, 64, 14)
    c.fill(shape, linear((0, 0), (32, 0), "#FFB347", "#FF5A2E"))
    c.fill(rrect(5, 4, 13, 60, 4), solid("#FFFFFF", 0.35))
    return c


def iron_ball(size=160):
    c = Canvas(size, size)
    m = size / 2
    c.fill(circle(m, m, 74), "#7A2500")
    c.fill(circle(m, m, 69), linear((0, 10), (0, 150), "#FFB35A", "#FF5E2A"))
    c.fill(circle(m, m, 58), solid("#FFFFFF", 0.18))
    for i in range(4):  # chain links
        y = 22 + i * 11
        if i % 2 == 0:
            c.stroke(ellipse(m, y, 5, 7), 3.2, "#2A2D36")
        else:
            c.fill(rrect(m - 1.8, y - 7, m + 1.8, y + 7, 1.8), "#2A2D36")
    c.fill(rrect(m - 12, 62, m + 12, 72, 3), "#2A2D36")
    c.fill(circle(m, 100, 40), "#101218")
    c.fill(circle(m, 100, 36), radial(m - 14, 86, 54, "#7A8090", "#1A1C22"))
    c.fill(ellipse(m - 14, 86, 11, 7), solid("#FFFFFF", 0.5))
    return c


def iron_ball_lit():
    c = Canvas(192, 192)
    c.glow(circle(96, 96, 74), "#FFF2A0", 18)
    c.fill(circle(96, 96, 78), "#FFFFFF")
    ball = iron_ball()
    for y in range(ball.h):
        for x in range(ball.w):
            i = (y * ball.w + x) * 4
            if ball.px[i + 3] > 0:
                c.blend(x + 16, y + 16, tuple(ball.px[i:i + 3]) + (1.0,), ball.px[i + 3])
    return c


def rays(size=256, count=12):
    c = Canvas(size, size)
    m = size / 2
    fade = radial(m, m, m, "#FFF6B0E0", "#FFF6B000")
    for i in range(count):
        a = math.radians(i * 360 / count)
        w = math.radians(360 / count / 2.6)
        pts = [(m, m), (m + m * math.cos(a - w), m + m * math.sin(a - w)), (m + m * math.cos(a + w), m + m * math.sin(a + w))]
        c.fill(polygon(pts), fade)
    return c


def glow(size=256):
    c = Canvas(size, size)
    c.glow(circle(size / 2, size / 2, 40), "#FFE680", size / 2 - 42, 0.9)
    return c


def panel():
    c = Canvas(120, 120)
    c.fill(rrect(2, 2, 118, 118, 40), "#1F3A60")
    c.fill(rrect(7, 7, 113, 113, 35), linear((0, 7), (0, 113), "#FFFFFF", "#E2EEFF"))
    return c


def ribbon(light, dark, fold, ink):
    c = Canvas(200, 112)
    left = polygon([(2, 44), (48, 44), (48, 104), (2, 104), (20, 74)])
    right = polygon([(198, 44), (152, 44), (152, 104), (198, 104), (180, 74)])
    band = rrect(24, 14, 176, 86, 12)
    union = left | right | band
    c.fill(union.grow(4), ink)
    c.fill(left, dark)
    c.fill(right, dark)
    c.fill(polygon([(24, 86), (48, 86), (48, 104)]), fold)
    c.fill(polygon([(176, 86), (152, 86), (152, 104)]), fold)
    c.fill(band, linear((0, 14), (0, 86), light, dark))
    c.fill(rrect(32, 20, 168, 34, 6), solid("#FFFFFF", 0.3))
    return c


def big_star(broken=False):
    c = Canvas(160, 160)
    outer = star(80, 86, 74, 34)
    c.fill(outer.grow(6), "#8A4B08" if not broken else "#3A4250")
    if broken:
        c.fill(outer, linear((0, 10), (0, 150), "#C8CED8", "#8A93A2"))
        crack = [(80, 18), (72, 50), (88, 76), (70, 104), (82, 150)]
        for a, b in zip(crack, crack[1:]):
            c.fill(capsule(a[0], a[1], b[0], b[1], 3), "#3A4250")
    else:
        c.fill(outer, linear((0, 10), (0, 150), "#FFE870", "#FFA41C"))
        c.fill(star(80, 86, 44, 20), solid("#FFF6C0", 0.55))
        c.fill(ellipse(58, 58, 12, 7), solid("#FFFFFF", 0.6))
    return c


def row_bg():
    c = Canvas(96, 96)
    shape = rrect(2, 2, 94, 94, 24)
    c.fill(shape, "#FFF6E2")
    c.stroke(rrect(3.5, 3.5, 92.5, 92.5, 23), 3, "#E8C894")
    return c


def arrow():
    c = Canvas(64, 48)
    shape = rrect(4, 17, 40, 31, 4) | polygon([(34, 6), (60, 24), (34, 42)])
    c.fill(shape.grow(4), "#136B2A")
    c.fill(shape, linear((0, 6), (0, 42), "#6BE07A", "#2FB04A"))
    return c


# --- Preload ----------------------------------------------------------------------------------------

def skyline(w=1024, h=320):
    c = Canvas(w, h)
    rnd = random.Random(7)
    x = -10
    while x < w:  # far row
        bw, bh = rnd.randint(60, 120), rnd.randint(120, 250)
        c.fill(rrect(x, h - bh, x + bw, h + 4, 3), "#78AADA")
        x += bw + rnd.randint(-8, 10)
    x = -20
    while x < w:  # near row, with lit windows
        bw, bh = rnd.randint(80, 150), rnd.randint(80, 190)
        c.fill(rrect(x, h - bh, x + bw, h + 4, 4), "#5A7EAA")
        c.fill(rrect(x, h - bh, x + bw, h - bh + 8, 3), "#4A6A94")
        for wy in range(h - bh + 22, h - 16, 30):
            for wx in range(x + 14, x + bw - 20, 26):
                c.fill(rrect(wx, wy, wx + 12, wy + 14, 2), "#FFE9A0" if rnd.random() < 0.55 else "#46668E")
        x += bw + rnd.randint(6, 24)
    return c


def hanging_ball(w=160, h=470):
    c = Canvas(w, h)
    m = w / 2
    y = 0
    i = 0
    while y < 320:
        if i % 2 == 0:
            c.stroke(ellipse(m, y + 9, 7, 11), 4.5, "#2A2D36")
        else:
            c.fill(rrect(m - 2.5, y - 2, m + 2.5, y + 20, 2.5), "#2A2D36")
        y += 16
        i += 1
    c.fill(rrect(m - 18, 318, m + 18, 336, 5), "#2A2D36")
    c.fill(circle(m, 396, 72), "#101218")
    c.fill(circle(m, 396, 67), radial(m - 24, 370, 100, "#8A90A0", "#1A1C22"))
    c.fill(ellipse(m - 26, 368, 18, 11), solid("#FFFFFF", 0.45))
    return c


def sky_fade():
    c = Canvas(4, 128)
    c.fill(rrect(0, 0, 4, 128), linear((0, 0), (0, 128), "#3E8EDE", "#8CC6F0"))
    return c


def cloud():
    c = Canvas(220, 110)
    shape = circle(60, 66, 36) | circle(104, 48, 44) | circle(154, 64, 36) | rrect(28, 64, 190, 100, 18)
    c.fill(shape, linear((0, 10), (0, 100), "#FFFFFF", "#E4F0FC"))
    return c


def dot():
    c = Canvas(32, 32)
    c.fill(circle(16, 16, 13), "#FFFFFF")
    return c


def white():
    c = Canvas(8, 8)
    c.fill(rrect(0, 0, 8, 8), "#FFFFFF")
    return c


# --- Gears ------------------------------------------------------------------------------------------

def tip_bg():
    c = Canvas(64, 64)
    shape = rrect(1, 1, 63, 63, 20)
    c.fill(shape, "#14203AD8")
    c.stroke(rrect(2, 2, 62, 62, 19), 2, solid("#FFFFFF", 0.6))
    return c


IMAGES = {
    "gm_coin.png": coin,
    "gm_pill.png": lambda: pill(72, 56),
    "gm_price.png": lambda: pill(48, 36, fill="#5A2A00A0", border=(1, 1, 1, 0.0), line=0.01),
    "gm_btn_yellow.png": lambda: button("#FFE25A", "#FFB626", "#E27812", "#7A3A00"),
    "gm_btn_yellow_down.png": lambda: button("#F7C93A", "#F29A1A", "#C8600C", "#7A3A00", pressed=True),
    "gm_btn_grey.png": lambda: button("#E2E2E2", "#B4B4B4", "#8A8A8A", "#4A4A4A"),
    "gm_btn_green.png": lambda: button("#8AEA78", "#36B84A", "#1F8A34", "#0F4D1E"),
    "gm_btn_orange.png": lambda: button("#FFBE6A", "#FF7A2A", "#D24E14", "#6E2200"),
    "gm_drill.png": drill,
    "gm_bomb.png": bomb,
    "gm_hammer.png": hammer,
    "gm_building.png": building_icon,
    "gm_bar_bg.png": lambda: pill(48, 96),
    "gm_bar_fill.png": bar_fill,
    "gm_ball.png": iron_ball,
    "gm_ball_grey.png": lambda: greyscale(iron_ball(), 0.2),
    "gm_ball_lit.png": iron_ball_lit,
    "gm_rays.png": rays,
    "gm_glow.png": glow,
    "gm_panel.png": panel,
    "gm_ribbon_win.png": lambda: ribbon("#FF6A5A", "#D8303A", "#7A1418", "#5A0E12"),
    "gm_ribbon_fail.png": lambda: ribbon("#8FB0D8", "#5A7AA8", "#2E4466", "#1F2A44"),
    "gm_star.png": big_star,
    "gm_star_broken.png": lambda: big_star(broken=True),
    "gm_row.png": row_bg,
    "gm_arrow.png": arrow,
    "pl_skyline.png": skyline,
    "pl_ball.png": hanging_ball,
    "pl_cloud.png": cloud,
    "pl_sky_fade.png": sky_fade,
    "pl_dot.png": dot,
    "pl_white.png": white,
    "gr_tip.png": tip_bg,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[1:])
    for name, draw in IMAGES.items():
        if not only or name in only:
            draw().save(os.path.join(OUT, name))
            print("wrote", os.path.join("assets/UI", name))


if __name__ == "__main__":
    main()
