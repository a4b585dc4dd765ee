"""Draws the game's icon into assets/Icon/: PNGs for the window and the desktop's icon theme, and the same
picture as an SVG. One list of shapes, in a 512-unit square, is rendered both ways.

The picture: a building of three rooms under a blue sky, the top room broken by the iron wrecking ball.

    python3 tools/content/icon.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from raster import Canvas, capsule, circle, linear, polygon, radial, rrect  # noqa: E402

OUT = os.path.join(kit.ASSETS, "Icon")
SIZES = (32, 48, 64, 128, 256, 512)
UNITS = 512.0
INK = "#1F2A44"
LINE = 10.0

# (kind, geometry, paint, outlined). Paints: a colour, ("linear", x0, y0, x1, y1, c0, c1) or
# ("radial", cx, cy, r, c0, c1).
SKY = ("rrect", (16, 16, 496, 496, 96), ("linear", 0, 16, 0, 496, "#3F73C9", "#C6DEF2"), False)
SHAPES = [
    SKY,
    ("rrect", (136, 322, 376, 448, 14), "#E8A05A", True),
    ("rrect", (136, 212, 376, 330, 14), "#F3C46B", True),
    ("polygon", ((136, 212), (136, 150), (184, 138), (212, 168), (252, 128), (288, 170), (376, 150), (376, 212)),
     "#D9675A", True),
    ("rrect", (170, 354, 232, 414, 8), "#2A3F66", False),
    ("rrect", (280, 354, 342, 414, 8), "#2A3F66", False),
    ("rrect", (170, 244, 232, 300, 8), "#2A3F66", False),
    ("rrect", (280, 244, 342, 300, 8), "#2A3F66", False),
    ("rrect", (206, 96, 236, 126, 4), "#D9675A", True),
    ("rrect", (150, 70, 172, 92, 4), "#F3C46B", True),
    ("capsule", (448, 10, 396, 120, 9), "#2A2D36", False),
    ("circle", (372, 152, 62), ("radial", 350, 130, 80, "#8A93A6", "#2A2D36"), True),
]


def _scaled_paint(paint, k):
    if isinstance(paint, str):
        return paint
    if paint[0] == "linear":
        _, x0, y0, x1, y1, c0, c1 = paint
        return linear((x0 * k, y0 * k), (x1 * k, y1 * k), c0, c1)
    _, cx, cy, r, c0, c1 = paint
    return radial(cx * k, cy * k, r * k, c0, c1)


def _raster_shape(kind, g, k):
    if kind == "rrect":
        return rrect(*(v * k for v in g))
    if kind == "circle":
        return circle(*(v * k for v in g))
    if kind == "capsule":
        return capsule(*(v * k for v in g))
    return polygon([(x * k, y * k) for x, y in g])


def png(size):
    k = size / UNITS
    c = Canvas(size, size)
    for kind, g, paint, outlined in SHAPES:
        shape = _raster_shape(kind, g, k)
        if outlined:
            c.outlined(shape, _scaled_paint(paint, k), LINE * k, INK)
        else:
            c.fill(shape, _scaled_paint(paint, k))
    return c


def svg():
    defs, body = [], []
    for i, (kind, g, paint, outlined) in enumerate(SHAPES):
        fill = paint
        if not isinstance(paint, str):
            gid = "p%d" % i
            if paint[0] == "linear":
                _, x0, y0, x1, y1, c0, c1 = paint
                defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">'
                            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                            % (gid, x0, y0, x1, y1, c0, c1))
            else:
                _, cx, cy, r, c0, c1 = paint
                defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
                            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                            % (gid, cx, cy, r, c0, c1))
            fill = "url(#%s)" % gid
        # The raster outline grows outwards; a stroke of twice the width drawn under the fill matches it.
        stroke = (' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (INK, 2 * LINE)
                  if outlined else "")
        if kind == "rrect":
            x0, y0, x1, y1, r = g
            body.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'
                        % (x0, y0, x1 - x0, y1 - y0, r, fill, stroke))
        elif kind == "circle":
            body.append('<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (*g, fill, stroke))
        elif kind == "capsule":
            ax, ay, bx, by, r = g
            body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                        % (ax, ay, bx, by, fill, 2 * r))
        else:
            points = " ".join("%g,%g" % p for p in g)
            body.append('<polygon points="%s" fill="%s"%s/>' % (points, fill, stroke))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n'
            "<defs>" + "".join(defs) + "</defs>\n" + "\n".join(body) + "\n</svg>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        png(size).save(os.path.join(OUT, "icon_%d.png" % size))
    with open(os.path.join(OUT, "icon.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    print("icon: assets/Icon/icon_{%s}.png and icon.svg" % ",".join(str(s) for s in SIZES))


if __name__ == "__main__":
    main()
