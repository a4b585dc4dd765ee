"""A small anti-aliased 2D rasteriser in pure Python (no imaging library needed) and a PNG writer.

Shapes are signed distance functions of a point (negative inside, in pixels); a fill covers a pixel by
how far its centre lies inside the edge, which gives smooth edges at one evaluation per pixel.

    c = Canvas(64, 64)
    c.fill(circle(32, 32, 28), linear((0, 4), (0, 60), "#FFE070", "#F0A020"))
    c.stroke(circle(32, 32, 28), 3, "#8A4B08")
    c.save("coin.png")
"""
import math
import struct
import zlib


def colour(value, alpha=None):
    """'#RRGGBB', '#RRGGBBAA' or an (r, g, b, a) tuple -> (r, g, b, a) in 0..1."""
    if isinstance(value, tuple):
        r, g, b, a = value if len(value) == 4 else value + (1.0,)
    else:
        h = value.lstrip("#")
        r, g, b = (int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
        a = int(h[6:8], 16) / 255.0 if len(h) == 8 else 1.0
    return (r, g, b, a if alpha is None else alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# --- paints: (x, y) -> (r, g, b, a) -------------------------------------------------------------

def solid(value, alpha=None):
    c = colour(value, alpha)
    return lambda x, y: c


def linear(p0, p1, c0, c1):
    """A gradient from c0 at p0 to c1 at p1."""
    a, b = colour(c0), colour(c1)
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = dx * dx + dy * dy or 1.0

    def paint(x, y):
        t = ((x - p0[0]) * dx + (y - p0[1]) * dy) / n
        return mix(a, b, min(1.0, max(0.0, t)))
    return paint


def radial(cx, cy, r, c0, c1):
    a, b = colour(c0), colour(c1)

    def paint(x, y):
        return mix(a, b, min(1.0, math.hypot(x - cx, y - cy) / r))
    return paint


# --- shapes: (x, y) -> signed distance, with a bounding box --------------------------------------

class Shape:
    def __init__(self, sdf, box):
        self.sdf, self.box = sdf, box  # box: (x0, y0, x1, y1)

    def grow(self, d):
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: self.sdf(x, y) - d, (x0 - d, y0 - d, x1 + d, y1 + d))

    def __or__(self, other):
        return Shape(lambda x, y: min(self.sdf(x, y), other.sdf(x, y)), _union_box(self.box, other.box))

    def __sub__(self, other):
        return Shape(lambda x, y: max(self.sdf(x, y), -other.sdf(x, y)), self.box)

    def __and__(self, other):
        return Shape(lambda x, y: max(self.sdf(x, y), other.sdf(x, y)), self.box)


def _union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    # Scaled circle distance: exact enough for the soft edges of icons.
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k, (cx - rx, cy - ry, cx + rx, cy + ry))


def rrect(x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    r = min(r, hx, hy)

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return Shape(sdf, (x0, y0, x1, y1))


def capsule(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    n = dx * dx + dy * dy or 1.0

    def sdf(x, y):
        t = min(1.0, max(0.0, ((x - ax) * dx + (y - ay) * dy) / n))
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - r
    return Shape(sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    pts = list(points)

    def sdf(x, y):
        d = float("inf")
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            ex, ey = xj - xi, yj - yi
            n = ex * ex + ey * ey or 1.0
            t = min(1.0, max(0.0, ((x - xi) * ex + (y - yi) * ey) / n))
            d = min(d, math.hypot(x - xi - ex * t, y - yi - ey * t))
            if (yi > y) != (yj > y) and x < xi + (y - yi) * ex / (ey or 1e-9):
                inside = not inside
            j = i
        return -d if inside else d
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape(sdf, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def rotated(shape, cx, cy, degrees):
    """The shape turned about (cx, cy)."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    x0, y0, x1, y1 = shape.box
    corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    turned = [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in corners]
    xs, ys = [p[0] for p in turned], [p[1] for p in turned]
    return Shape(lambda x, y: shape.sdf(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c),
                 (min(xs), min(ys), max(xs), max(ys)))


# --- the canvas ------------------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)  # straight RGBA

    def _pixels(self, box, pad=1.5):
        x0 = max(0, int(math.floor(box[0] - pad)))
        y0 = max(0, int(math.floor(box[1] - pad)))
        x1 = min(self.w, int(math.ceil(box[2] + pad)))
        y1 = min(self.h, int(math.ceil(box[3] + pad)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                yield x, y

    def blend(self, x, y, c, cover):
        a = c[3] * cover
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        p = self.px
        da = p[i + 3]
        oa = a + da * (1 - a)
        for k in range(3):
            p[i + k] = (c[k] * a + p[i + k] * da * (1 - a)) / oa
        p[i + 3] = oa

    def fill(self, shape, paint, alpha=1.0):
        if not callable(paint):
            paint = solid(paint)
        for x, y in self._pixels(shape.box):
            cover = 0.5 - shape.sdf(x + 0.5, y + 0.5)
            if cover > 0:
                self.blend(x, y, paint(x + 0.5, y + 0.5), min(1.0, cover) * alpha)

    def stroke(self, shape, width, paint, alpha=1.0):
        """A line of `width` centred on the shape's edge."""
        ring = Shape(lambda x, y: abs(shape.sdf(x, y)) - width / 2, shape.grow(width).box)
        self.fill(ring, paint, alpha)

    def outlined(self, shape, paint, width, line):
        """The shape with an outer outline of `width` (drawn below it)."""
        self.fill(shape.grow(width), line)
        self.fill(shape, paint)

    def glow(self, shape, value, radius, alpha=1.0):
        """A soft halo that fades from the shape's edge out to `radius`."""
        c = colour(value)
        for x, y in self._pixels(shape.grow(radius).box):
            d = shape.sdf(x + 0.5, y + 0.5)
            if d < radius:
                t = 1.0 if d <= 0 else 1.0 - d / radius
                self.blend(x, y, c, t * t * alpha)

    def save(self, path):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                i = (y * self.w + x) * 4
                a = self.px[i + 3]
                rgb = self.px[i:i + 3] if a > 0 else (0.0, 0.0, 0.0)
                rows.extend(min(255, max(0, int(v * 255 + 0.5))) for v in (*rgb, a))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def greyscale(canvas, lighten=0.0):
    """A grey copy of a canvas (luma), optionally lifted towards white."""
    out = Canvas(canvas.w, canvas.h)
    for i in range(0, len(canvas.px), 4):
        r, g, b, a = canvas.px[i:i + 4]
        v = 0.299 * r + 0.587 * g + 0.114 * b
        v = v + (1 - v) * lighten
        out.px[i:i + 4] = [v, v, v, a]
    return out
