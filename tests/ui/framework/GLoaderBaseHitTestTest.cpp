#include <memory>

#include "engine/gui/GLoader.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/UiTestSupport.h"
#include "ui/framework/GLoaderBaseHitTest.h"

namespace ui::test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::gui::GLoader;
using engine::gui::NTexture;

// A 4×2 sheet: the left half opaque red except its top-left pixel (transparent black); the right half
// transparent black except (3, 1), which is transparent but coloured.
std::shared_ptr<engine::Texture> Sheet() {
    auto t = std::make_shared<engine::Texture>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = t->pixels() + (y * 4 + x) * 4;
            const bool red = x < 2 && !(x == 0 && y == 0);
            p[0] = red ? 255 : 0;
            p[1] = p[2] = 0;
            p[3] = red ? 255 : 0;
        }
    t->pixels()[(1 * 4 + 3) * 4 + 2] = 1;  // blue 1/255, alpha 0: still a drawn pixel
    return t;
}

struct HitCase {
    Vector2 global;
    bool hit;
};

class HitTestTest : public engine::gui::test::UiTest {
protected:
    std::shared_ptr<GLoader> Loader(NTexture tex, Vector2 size) {
        auto l = std::make_shared<GLoader>();
        l->SetTexture(std::move(tex));
        l->SetSize(size);
        l->SetXY(100, 200);
        engine::gui::GRoot::inst().AddChild(l);
        return l;
    }
};

TEST_F(HitTestTest, HitsFollowTheImagesPixels) {
    auto sheet = Sheet();
    auto whole = Loader(NTexture(sheet), {4, 2});
    const HitCase cases[] = {
        {{100.5f, 200.5f}, false},  // the transparent corner
        {{101.5f, 200.5f}, true},  {{100.5f, 201.5f}, true},
        {{102.5f, 200.5f}, false}, {{103.5f, 201.5f}, true},   // coloured but transparent
        {{99.5f, 200.5f}, false},  {{104.0f, 201.0f}, false},  // right edge is outside
        {{101.0f, 202.0f}, false},                             // bottom edge is outside
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(GLoaderBaseHitTest::HitTest(whole.get(), c.global), c.hit)
            << c.global.x << "," << c.global.y;

    // One sprite of the sheet (its right half), stretched 10× into the loader.
    auto sprite = Loader(NTexture(sheet, Rect(2, 0, 2, 2)), {20, 20});
    sprite->SetFill(engine::gui::FillType::ScaleFree);
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(sprite.get(), {105, 205}));
    EXPECT_TRUE(GLoaderBaseHitTest::HitTest(sprite.get(), {115, 215}));  // sheet pixel (3, 1)

    // Image smaller than the loader, not stretched: its empty surround takes no hits.
    auto unscaled = Loader(NTexture(sheet), {40, 40});
    EXPECT_TRUE(GLoaderBaseHitTest::HitTest(unscaled.get(), {101.5f, 200.5f}));
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(unscaled.get(), {120, 220}));
}

TEST_F(HitTestTest, MissingHiddenOrEmptyLoadersNeverHit) {
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(nullptr, {0, 0}));
    auto hidden = Loader(NTexture(Sheet()), {4, 2});
    hidden->SetVisible(false);
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(hidden.get(), {101.5f, 200.5f}));
    auto empty = Loader(NTexture(), {4, 2});
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(empty.get(), {101.5f, 200.5f}));
    // A hand-made region larger than its sheet reads nothing past the sheet.
    auto overhang = Loader(NTexture(Sheet(), Rect(0, 0, 8, 8)), {8, 8});
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(overhang.get(), {106.5f, 206.5f}));
}

}  // namespace
}  // namespace ui::test
