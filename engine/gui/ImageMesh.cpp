/*
 * Draws a textured rectangle as one quad, as a partly filled shape or as nine slices. FillPolygon
 * gives the visible part as a polygon in unit coordinates with y running down, and Draw maps each
 * point into both the target rectangle and the UV rectangle, so a partial image is cut off rather
 * than squeezed. Radial builds the sectors, with centre and angles from RadialSetup and border
 * points from Exit. A fill takes precedence over nine slices.
 */
#include "engine/gui/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::gui {
namespace {

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 Exit(Vector2 c, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    float t = Mathf::Infinity;
    // Each side the ray heads for gives a distance, and the nearest wins: from the middle at 0
    // degrees that is 0.5, leaving at (1, 0.5). The thresholds skip sides the ray runs along. From
    // (0, 0) at 90 degrees the rounded cosine can be a tiny negative number, which would otherwise
    // give distance 0 and end the ray in its corner.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    const Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// Centre, clockwise start angle (degrees, clockwise from +x on screen) and the full sweep of a radial fill.
void RadialSetup(const ImageFill& f, Vector2& c, float& start, float& range) {
    using O = FillOrigin;
    // With y pointing down, 90 is down and 270 is up. Each start makes the sweep cover just the
    // inside of the square: around the top right corner it runs from 90 (down) to 180 (left).
    // Origins that do not fit the method take the default case, top left for Radial90 and top for
    // the others.
    switch (f.method) {
        case FillMethod::Radial90:
            range = 90;
            switch (f.origin) {
                case O::TopRight:
                    c = {1, 0}, start = 90;
                    break;
                case O::BottomRight:
                    c = {1, 1}, start = 180;
                    break;
                case O::BottomLeft:
                    c = {0, 1}, start = 270;
                    break;
                default:
                    c = {0, 0}, start = 0;
                    break;
            }
            break;
        case FillMethod::Radial180:
            range = 180;
            switch (f.origin) {
                case O::Bottom:
                    c = {0.5f, 1}, start = 180;
                    break;
                case O::Left:
                    c = {0, 0.5f}, start = 270;
                    break;
                case O::Right:
                    c = {1, 0.5f}, start = 90;
                    break;
                default:
                    c = {0.5f, 0}, start = 0;
                    break;
            }
            break;
        default:
            range = 360;
            c = {0.5f, 0.5f};
            switch (f.origin) {
                case O::Right:
                    start = 0;
                    break;
                case O::Bottom:
                    start = 90;
                    break;
                case O::Left:
                    start = 180;
                    break;
                default:
                    start = 270;
                    break;
            }
            break;
    }
}

std::vector<Vector2> Radial(const ImageFill& f, float amount) {
    Vector2 c;
    float start = 0, range = 360;
    RadialSetup(f, c, start, range);
    const float sweep = amount * range;
    // Counter-clockwise fills start where the clockwise ones end and run back.
    const float from = f.clockwise ? start : start + range;
    const float dir = f.clockwise ? 1.0f : -1.0f;
    // The centre comes first: straight lines from it reach the later points without leaving the
    // sector, so a fan can be built around it.
    std::vector<Vector2> poly{c, Exit(c, from)};
    struct Corner {
        float progress;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 k : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = k - c;
        // A quarter fill turns around a corner, and that corner has no direction from itself.
        if (d.sqrMagnitude() < 1e-10f) continue;
        const float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        const float progress = Wrap360(dir * (a - from));
        // Corners at the very start or end of the sweep are left out, as Exit supplies those
        // points.
        if (progress > 1e-4f && progress < sweep - 1e-4f) corners.push_back({progress, k});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.progress < b.progress; });
    for (const Corner& k : corners) poly.push_back(k.p);
    // Radial360 from the top, clockwise, amount 0.25: from is 270 and sweep 90, so the border
    // starts at (0.5, 0). Corner (1, 0) has progress 45 and is kept, (1, 1) has 135 and is not,
    // and the end is (1, 0.5).
    poly.push_back(Exit(c, from + dir * sweep));
    return poly;
}

}  // namespace

std::vector<Vector2> ImageMesh::FillPolygon(const ImageFill& f) {
    const float a = Mathf::Clamp01(f.amount);
    // Comes before the test for 0 because without a method the whole image shows, whatever the
    // amount.
    if (f.method == FillMethod::None) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (a <= 0) return {};
    switch (f.method) {
        case FillMethod::Horizontal:
            if (f.origin == FillOrigin::Right) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
            return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
        case FillMethod::Vertical:
            if (f.origin == FillOrigin::Bottom) return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
            return {{0, 0}, {1, 0}, {1, a}, {0, a}};
        default:
            return Radial(f, a);
    }
}

void ImageMesh::Draw(const DrawContext& ctx, const NTexture& tex, Rect rect, Color color,
                     const ImageFill& fill, const std::optional<Rect>& scale9) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ctx.SetState(tex.valid() ? tex.root.get() : nullptr);
    const Rect uv = tex.valid() ? tex.uvRect() : Rect(0, 0, 1, 1);
    if (fill.method != FillMethod::None) {
        const std::vector<Vector2> poly = FillPolygon(fill);
        if (poly.size() < 3) return;
        std::vector<Vertex2D> fan;
        fan.reserve(poly.size());
        const uint32_t rgba = ctx.Rgba(color);
        for (Vector2 p : poly)
            fan.push_back({ctx.transform.Apply({rect.x + p.x * rect.width, rect.y + p.y * rect.height}),
                           {uv.x + p.x * uv.width, uv.y + p.y * uv.height},
                           rgba});
        ctx.list->AddFan(fan.data(), static_cast<int>(fan.size()));
        return;
    }
    if (!scale9 || !tex.valid()) {
        ctx.Quad(rect, uv, color);
        return;
    }
    // Nine slices: the border widths of the texture, shrunk evenly when the rectangle is smaller.
    const Rect g = *scale9;
    float l = g.x, t = g.y, r = tex.width() - g.xMax(), b = tex.height() - g.yMax();
    // Borders of 20 and 20 in a width of 30 give kx = 0.75: each becomes 15 wide, and the middle
    // column, now 0 wide, is skipped in the loop. The UVs keep the full border, so its picture is
    // squeezed, not cut.
    const float kx = l + r > rect.width ? rect.width / (l + r) : 1,
                ky = t + b > rect.height ? rect.height / (t + b) : 1;
    const float xs[4] = {rect.x, rect.x + l * kx, rect.xMax() - r * kx, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + t * ky, rect.yMax() - b * ky, rect.yMax()};
    // scale9 is measured in texture pixels; dividing by the texture's size turns it into a share
    // of uv, whatever part of the root texture that covers.
    const float us[4] = {uv.x, uv.x + g.x / tex.width() * uv.width, uv.x + g.xMax() / tex.width() * uv.width,
                         uv.xMax()};
    const float vs[4] = {uv.y, uv.y + g.y / tex.height() * uv.height,
                         uv.y + g.yMax() / tex.height() * uv.height, uv.yMax()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect q(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            if (q.width <= 0 || q.height <= 0) continue;
            ctx.Quad(q, Rect(us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]), color);
        }
}

}  // namespace engine::gui
