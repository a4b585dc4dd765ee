#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/ImageMesh.h"

namespace engine::gui::test {
namespace {

// Area of a polygon given as a fan (its points in order around it).
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

// Radial fills sweep by angle, so only sweeps through whole corners cover a matching share of a square.
TEST(UiImageMeshTest, FillsCoverTheirAmountOfTheImage) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount, area;
    };
    const Case cases[] = {
        {FillMethod::None, FillOrigin::Left, true, 0.3f, 1},
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f, 0.6f},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25f},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.5f, 0.5f},
        {FillMethod::Radial360, FillOrigin::Left, true, 1, 1},
        {FillMethod::Radial180, FillOrigin::Top, true, 0.5f, 0.5f},
        {FillMethod::Radial90, FillOrigin::TopLeft, true, 0.5f, 0.5f},
        {FillMethod::Radial90, FillOrigin::BottomRight, false, 1, 1},
        {FillMethod::Horizontal, FillOrigin::Left, true, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageFill f{c.method, c.origin, c.clockwise, c.amount};
        EXPECT_NEAR(Area(ImageMesh::FillPolygon(f)), c.area, 1e-4f)
            << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin) << " amount "
            << c.amount;
    }
}

TEST(UiImageMeshTest, FillsStartOnTheirOriginSide) {
    // Horizontal from the right: the visible strip touches x = 1.
    for (Vector2 p : ImageMesh::FillPolygon({
             FillMethod::Horizontal,
             FillOrigin::Right,
             true,
             0.3f,
         }))
        EXPECT_GE(p.x, 0.7f - 1e-5f);
    // A quarter of a clockwise dial from the top is the top-right quarter.
    for (Vector2 p : ImageMesh::FillPolygon({FillMethod::Radial360, FillOrigin::Top, true, 0.25f})) {
        EXPECT_GE(p.x, 0.5f - 1e-5f);
        EXPECT_LE(p.y, 0.5f + 1e-5f);
    }
    // Counter-clockwise, the top-left one.
    for (Vector2 p : ImageMesh::FillPolygon({FillMethod::Radial360, FillOrigin::Top, false, 0.25f})) {
        EXPECT_LE(p.x, 0.5f + 1e-5f);
        EXPECT_LE(p.y, 0.5f + 1e-5f);
    }
}

}  // namespace
}  // namespace engine::gui::test
