// The game's frames, filled the way the screens fill them, on phone and tablet screens: everything
// that must be seen lies on the screen and the HUD's parts keep clear of each other, in every
// language. With a GL context the HUD is drawn to check its colours; WRECKCREW_UI_SHOTS=<folder>
// keeps every frame as a PNG there, to look at.
#include <epoxy/gl.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "GameUiFixture.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIConfig.h"
#include "engine/platform/Languages.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screenshot.h"

namespace engine::gui::test {
namespace {

// A window size in pixels; the tag names it in failure messages and picture files.
struct Screen {
    int width, height;
    const char* tag;
};

// Two 9:16 phones, a tall 9:20 one and a 3:4 tablet. Tests pick entries by index (1 for the
// language test, 2 for the hiding test), so add new sizes at the end.
const Screen kScreens[] = {
    {540, 960, "540x960"}, {720, 1280, "720x1280"}, {1080, 2400, "1080x2400"}, {1536, 2048, "1536x2048"}};

// One icon for each of the three buy buttons or upgrade rows, by index.
const char* const kIcons[] = {"ui://itbhc66ydrl01", "ui://itbhc66ybmb02", "ui://itbhc66yhmr03"};

// Builds the box from two opposite corners, so a mirrored or quarter-turned object still gets a
// positive size: corners (30,10) and (10,50) give x 10, y 10, width 20, height 40. At other angles
// two corners do not span the whole object.
Rect RootBounds(const GObject& o) {
    const Vector2 a = o.LocalToRoot({0, 0}), b = o.LocalToRoot({o.width(), o.height()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to 20 are
// apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Shared steps of the layout tests. Show puts a filled frame on the stage and lets it settle, the
// Expect helpers compare bounds in root units, and Shoot draws the same stage into last_, from
// which PixelAt reads colours. Show must come first, since the others look at what it left on the
// stage.
class GameScreensLayoutTest : public GameUiTest {
protected:
    // Builds a frame full screen, as the window framework lays out full-screen windows, fills it and
    // lets its transitions run to their end.
    std::shared_ptr<GComponent> Show(const Screen& s, const char* frameName,
                                     const std::function<void(GComponent&)>& fill) {
        stage().SetWindowSize(static_cast<float>(s.width), static_cast<float>(s.height));
        // rfind with position 0 asks whether the name starts with "Level". Those frames and the
        // main one come from GameMain; any other name is looked for in Preload.
        const std::string package =
            std::string(frameName).rfind("Level", 0) == 0 || std::string(frameName) == "GameMainFrame"
                ? "GameMain"
                : "Preload";
        auto frame = UIPackage::CreateObject<GComponent>(package, frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        if (!frame) return nullptr;
        auto scene = std::make_shared<GGraph>();  // stands in for the 3D view behind the HUD
        scene->DrawRect(stage().root()->width(), stage().root()->height(), 0, Color::black(),
                        Color::FromBytes(0x8C, 0xC6, 0xF0));
        // Added before the frame, so it lies beneath it in the drawing order.
        stage().root()->AddChild(scene);
        // The size is set once here; the relation then makes the frame follow later changes of the
        // root's size.
        frame->MakeFullScreen();
        frame->AddRelation(stage().root().get(), RelationType::Size);
        stage().root()->AddChild(frame);
        // Filled once on the stage but before the frames run, because fill starts transitions that
        // need those frames to finish. Bounds read earlier would catch parts in mid-flight.
        fill(*frame);
        Frames(150);
        return frame;
    }

    // Each name must be a direct child of the frame, as the result is used without a null check.
    // Half a unit is allowed for rounding.
    static void ExpectOnScreen(const GComponent& frame, std::initializer_list<const char*> names) {
        const Rect screen(0, 0, stage().root()->width(), stage().root()->height());
        for (const char* n : names) {
            const Rect r = RootBounds(*frame.GetChild(n));
            EXPECT_GE(r.x, screen.x - 0.5f) << n;
            EXPECT_GE(r.y, screen.y - 0.5f) << n;
            EXPECT_LE(r.xMax(), screen.xMax() + 0.5f) << n;
            EXPECT_LE(r.yMax(), screen.yMax() + 0.5f) << n;
        }
    }

    static void ExpectApart(const GComponent& frame, std::initializer_list<const char*> names) {
        std::vector<std::pair<const char*, Rect>> rects;
        for (const char* n : names) rects.push_back({n, RootBounds(*frame.GetChild(n))});
        // Starting j after i compares each pair once and never a box with itself: six names make
        // 15 pairs.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                    << rects[i].first << " / " << rects[j].first;
    }

    // Draws the stage when there is GL and the picture is wanted (to check pixels, or kept).
    void Shoot(const Screen& s, const std::string& name, bool checkPixels = false) {
        // Cleared first, so that each early return leaves it null and no caller mistakes the
        // previous screen's picture for this one.
        last_.reset();
        const char* dir = std::getenv("WRECKCREW_UI_SHOTS");
        if (!dir && !checkPixels) return;
        std::string error;
        auto context = OffscreenGLContext::Create(s.width, s.height, &error);
        if (!context) return;  // no GL here: the layout checks still ran
        // Needs the context made above. It is declared after the context and so destroyed before
        // it, while GL is still there.
        auto renderer = Renderer2D::Create(&error);
        ASSERT_TRUE(renderer) << error;
        DrawList2D list;
        // The stage only records into the list here; the GL work happens in Render.
        stage().Draw(list);
        glBindFramebuffer(GL_FRAMEBUFFER, context->target().framebuffer);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer->Render(list, context->target(), stage().windowSize());
        last_ = Screenshot::Capture(context->target());
        ASSERT_NE(last_, nullptr);
        // The picture was wanted for its pixels alone, so nothing is written.
        if (!dir) return;
        // With the folder "shots", the HUD on the smallest screen becomes
        // shots/GameMainFrame_540x960.png.
        const std::string path = std::string(dir) + "/" + name + "_" + s.tag + ".png";
        EXPECT_TRUE(Screenshot::WritePng(*last_, path, &error)) << error;
    }

    // A pixel of the last shot at a point of an object, in its local units.
    Color PixelAt(const GObject& o, Vector2 local) const {
        // Bounds are in root units but the picture is in window pixels, so the scale is applied:
        // at 0.5, root (100,200) is pixel (50,100).
        const Vector2 p = o.LocalToRoot(local) * stage().contentScaleFactor();
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Four bytes a pixel, row after row from the top: in a picture 540 wide, pixel (12,2)
        // starts at (2*540+12)*4 = 4368. Nothing is clamped, so the point must lie on the picture
        // and last_ must not be null.
        const uint8_t* px = last_->pixels() + (static_cast<size_t>(y) * last_->width() + x) * 4;
        return Color::FromBytes(px[0], px[1], px[2], px[3]);
    }

    // The last picture taken, or null when Shoot drew nothing; check it before calling PixelAt.
    std::shared_ptr<Texture> last_;
};

// Puts the main frame into a state of play with sample values: coins, prices, one button too dear,
// a partly filled bar and a charged ball.
void FillHud(GComponent& f) {
    const char* prices[] = {"20", "35", "60"};
    f.GetChild<GComponent>("comCoinCount")->GetChild("txtCoinCount")->SetText("50");
    for (int i = 0; i < 3; ++i) {
        auto b = f.GetChild<GComponent>("btnBuyWorker_" + std::to_string(i + 1));
        b->GetChild<GLoader>("imgIcon")->SetUrl(kIcons[i]);
        b->GetChild<GComponent>("comPrice")->GetChild("txtCoinCount")->SetText(prices[i]);
        // Spreads the buttons 170 apart around the middle of the frame: at width 720 their x
        // values are 190, 360 and 530.
        b->SetX(f.width() * 0.5f + 170.0f * static_cast<float>(i - 1));
    }
    f.GetChild("btnBuyWorker_3")->SetGrayed(true);  // 60 coins, 50 in hand
    auto bar = f.GetChild<GComponent>("comProgressBar")->GetChild("imgProgress");
    // Scales the height the bar was built with, so call this once on a fresh frame; a second call
    // would shrink it to 0.16.
    bar->SetHeight(bar->height() * 0.4f);
    // A charged ball, shown.
    auto ball = f.GetChild<GComponent>("btnReleaseIronBall");
    for (const char* n : {"imgColorfull", "imgGray"}) ball->GetChild(n)->SetVisible(false);
    f.GetController("ctrlIronBall")->SetSelectedPage("charged");
    // Only started here; the frames that Show runs afterwards play it to its end.
    f.GetTransition("transShowIronBall")->Play();
}

// Serves both result frames, which share these child and transition names; a rename in one of them
// has to be made in the other too.
void FillResult(GComponent& f) {
    f.GetChild("txtLevelNum")->SetText("LEVEL 7");
    const char* before[] = {"12", "30", "45"};
    const char* after[] = {"14", "33", "49"};
    for (int i = 0; i < 3; ++i) {
        auto row = f.GetChild<GComponent>("comUpgradeMsg_" + std::to_string(i + 1));
        row->GetChild<GLoader>("imgIcon")->SetUrl(kIcons[i]);
        row->GetChild("txtOriginalAttack")->SetText(before[i]);
        row->GetChild("txtNewAttack")->SetText(after[i]);
    }
    // Both transitions start together and run during the frames in Show, so the rows have settled
    // when their places are checked.
    f.GetTransition("trnsOpenWindow")->Play();
    f.GetTransition("trnsShowUpgradeMsg")->Play();
}

TEST_F(GameScreensLayoutTest, TheHudStaysOnScreenAndClearOfItself) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.tag);
        // Show adds to the stage and never removes, so without this the previous screen's frames
        // would still lie there.
        Stage::Reset();
        auto f = Show(s, "GameMainFrame", FillHud);
        ASSERT_NE(f, nullptr);
        ExpectOnScreen(*f, {"comCoinCount", "comProgressBar", "btnReleaseIronBall", "btnBuyWorker_1",
                            "btnBuyWorker_2", "btnBuyWorker_3"});
        ExpectApart(*f, {"comCoinCount", "comProgressBar", "btnReleaseIronBall", "btnBuyWorker_1",
                         "btnBuyWorker_2", "btnBuyWorker_3"});
        // The buttons keep to the bottom edge and the coins to the top, however tall the screen.
        for (const char* n : {"btnBuyWorker_1", "btnBuyWorker_2", "btnBuyWorker_3"})
            EXPECT_NEAR(stage().root()->height() - RootBounds(*f->GetChild(n)).yMax(), 32, 1) << n;
        // Measured in root units, so the same number holds on every screen size.
        EXPECT_NEAR(RootBounds(*f->GetChild("comCoinCount")).y, 42, 1);
        Shoot(s, "GameMainFrame", true);
        // No GL context means no picture; the layout was already checked above, and only the
        // colours are skipped.
        if (!last_) continue;
        // The face of an affordable button is yellow; the one too dear is grey.
        const Color up = PixelAt(*f->GetChild("btnBuyWorker_1"), {12, 90});
        // Yellow has strong red and little blue, hence one bound from below and one from above.
        EXPECT_GT(up.r, 0.85f);
        EXPECT_LT(up.b, 0.45f);
        const Color off = PixelAt(*f->GetChild("btnBuyWorker_3"), {12, 90});
        // Grey has equal channels, so red and blue may hardly differ, whatever the brightness.
        EXPECT_NEAR(off.r, off.b, 0.05f);
    }
}

TEST_F(GameScreensLayoutTest, TheHudMovesOutWhenHidden) {
    // The tallest screen, where parts tied to the top and bottom edges are furthest apart.
    auto f = Show(kScreens[2], "GameMainFrame", FillHud);
    ASSERT_NE(f, nullptr);
    f->GetTransition("transHideUI")->Play();
    // Gives the hiding transition time to finish before the bounds are read.
    Frames(60);
    // A part resting exactly against the edge counts as out, because Overlap ignores touching
    // sides.
    const Rect screen(0, 0, stage().root()->width(), stage().root()->height());
    for (const char* n : {"comCoinCount", "comProgressBar", "btnReleaseIronBall", "btnBuyWorker_1",
                          "btnBuyWorker_2", "btnBuyWorker_3"})
        EXPECT_FALSE(Overlap(RootBounds(*f->GetChild(n)), screen)) << n;
}

TEST_F(GameScreensLayoutTest, ResultFramesFitEveryScreen) {
    for (const char* frameName : {"LevelFinishFrame", "LevelFailFrame"}) {
        for (const Screen& s : kScreens) {
            SCOPED_TRACE(std::string(frameName) + " " + s.tag);
            Stage::Reset();
            auto f = Show(s, frameName, FillResult);
            ASSERT_NE(f, nullptr);
            const char* button =
                std::string(frameName) == "LevelFinishFrame" ? "btnNextLevel" : "btnReplayLevel";
            // The button differs between the two frames; the other parts have the same names in
            // both.
            ExpectOnScreen(*f, {"imgStar", "imgPanel", "txtTitle", "txtLevelNum", "comUpgradeMsg_1",
                                "comUpgradeMsg_2", "comUpgradeMsg_3", button});
            // The panel, star and title are held only to the screen, not to being clear of the
            // other parts.
            ExpectApart(*f, {"txtLevelNum", "comUpgradeMsg_1", "comUpgradeMsg_2", "comUpgradeMsg_3", button});
            // The rows slide back to the centre.
            EXPECT_NEAR(RootBounds(*f->GetChild("comUpgradeMsg_2")).center().x, stage().root()->width() / 2,
                        1.0f);
            // No pixels are checked here, so this draws only when pictures are to be kept.
            Shoot(s, frameName);
        }
    }
}

TEST_F(GameScreensLayoutTest, PreloadAndBannerFitEveryScreen) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.tag);
        Stage::Reset();
        // Nothing to fill: the frame is checked as the package builds it.
        auto f = Show(s, "PreloadFrame", [](GComponent&) {});
        ASSERT_NE(f, nullptr);
        ExpectOnScreen(*f, {"lblTitle", "txtLoading"});
        for (const char* g : {"gpTop", "gpMiddle", "gpBottom"})
            EXPECT_NEAR(f->GetChild(g)->width(), stage().root()->width(), 0.5f) << g;
        EXPECT_NEAR(RootBounds(*f->GetChild("gpBottom")).yMax(), stage().root()->height(), 0.5f);
        Shoot(s, "PreloadFrame");

        // The banner placeholder sits on the bottom edge, 70 high when shown, and leaves the rest free.
        auto root = Show(s, "FullBannerRootFrame", [](GComponent& r) {
            // The height is set after the full-screen layout and before the transition plays, so
            // the bounds show where a 70 high banner ends up.
            r.GetChild("comBannerHolder")->SetHeight(70);
            r.GetChild<GComponent>("comBannerHolder")->GetTransition("tlShowUp")->Play();
        });
        ASSERT_NE(root, nullptr);
        const Rect banner = RootBounds(*root->GetChild("comBannerHolder"));
        EXPECT_NEAR(banner.yMax(), stage().root()->height(), 0.5f);
        EXPECT_NEAR(banner.height, 70, 0.5f);
        EXPECT_NEAR(banner.width, stage().root()->width(), 0.5f);
        EXPECT_FALSE(root->opaque());
    }
}

// Every text field under an object, with the path that names it.
void CollectTexts(const GObject& o, const std::string& path,
                  std::vector<std::pair<std::string, const GTextField*>>& out) {
    // Walks the tree depth first, giving paths like LevelFailFrame/comUpgradeMsg_1/txtNewAttack.
    // The list holds plain pointers, usable only while the frame lives.
    if (auto t = dynamic_cast<const GTextField*>(&o)) out.push_back({path, t});
    if (auto c = dynamic_cast<const GComponent*>(&o))
        for (const auto& child : c->children()) CollectTexts(*child, path + "/" + child->name(), out);
}

TEST_F(GameScreensLayoutTest, EveryLanguageFitsItsFields) {
    // Limits the pictures kept, not the checks: every language is measured either way.
    const std::set<std::string> shots = {"en_US", "zh_CN", "th", "ru", "de", "ar"};
    const Screen& phone = kScreens[1];
    for (const engine::Language& language : engine::kLanguages) {
        const std::string code(language.code);
        const std::string file = "Langue/" + code + "_ui.xml";
        // Strings and font are both chosen before Show builds the frame, so it is laid out with
        // this language's words and letters.
        ASSERT_TRUE(UIPackage::SetStringsSource(ReadAsset(file), file));
        UIConfig::inst().defaultFont = std::string(language.font);  // as the localisation picks
        for (const char* frameName : {"PreloadFrame", "LevelFinishFrame", "LevelFailFrame"}) {
            SCOPED_TRACE(code + " " + frameName);
            Stage::Reset();
            // The lambda captures nothing, so it can turn into the same function pointer type as
            // FillResult. With a capture the two branches would have no common type.
            auto f = Show(phone, frameName,
                          std::string(frameName) == "PreloadFrame" ? [](GComponent&) {} : FillResult);
            ASSERT_NE(f, nullptr);
            std::vector<std::pair<std::string, const GTextField*>> texts;
            CollectTexts(*f, frameName, texts);
            for (const auto& [path, t] : texts) {
                if (t->text().empty()) continue;
                // Measures the text as fitted against its field, again with half a unit for
                // rounding.
                EXPECT_LE(t->textWidth(), t->width() + 0.5f) << path << ": " << t->text();
                EXPECT_LE(t->textHeight(), t->height() + 0.5f) << path << ": " << t->text();
                // Compares the fitted width with the laid-out one: 150 of 200 is 0.75 and passes,
                // 130 of 200 is 0.65 and fails. The check for zero avoids a division by it.
                if (t->layout().width() > 0) {  // no heavy shrinking: it would be unreadable
                    EXPECT_GE(t->textWidth() / t->layout().width(), 0.7f) << path << ": " << t->text();
                }
            }
            // The failure frame is measured like the others but gets no picture.
            if (shots.count(code) && std::string(frameName) != "LevelFailFrame")
                Shoot(phone, std::string(frameName) + "_" + code);
        }
    }
}

}  // namespace
}  // namespace engine::gui::test
