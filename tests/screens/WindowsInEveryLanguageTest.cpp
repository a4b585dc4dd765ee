// Every registered window (the fail window with each cause of a loss), the question Escape asks over
// the heads-up display, the sign of its sound keys and the hand's two lessons, opened in each language
// and filled the way the game fills them: every text field has a text, no text spills out
// of its field or shrinks past reading, and no character lacks a glyph. One process for all
// languages: the packages and the glyph atlas stay loaded from one language to the next.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScreensWorld.h"
#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/UBBParser.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/MissingGlyphs.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"
#include "screens/GameMainWindow.h"
#include "screens/TutorialHand.h"
#include "ui/framework/BrUBBParser.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/GameText.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueModel.h"
#include "ui/localisation/LangueTool.h"

using engine::gui::GComponent;
using engine::gui::GObject;
using engine::gui::GTextField;
using Game::GameManager;
using ui::WindowId;
using ui::WindowManager;

namespace {

constexpr int kLastWindowId = static_cast<int>(WindowId::MORE_COIN_ASK);

void CollectTexts(const GObject& o, const std::string& path,
                  std::vector<std::pair<std::string, const GTextField*>>& out) {
    if (auto t = dynamic_cast<const GTextField*>(&o)) out.push_back({path, t});
    if (auto c = dynamic_cast<const GComponent*>(&o))
        for (const auto& child : c->children()) CollectTexts(*child, path + "/" + child->name(), out);
}

void ExpectTextsFit(const GObject& top, const std::string& name) {
    std::vector<std::pair<std::string, const GTextField*>> texts;
    CollectTexts(top, name, texts);
    EXPECT_FALSE(texts.empty()) << name << " has no text field";
    for (const auto& [path, t] : texts) {
        EXPECT_FALSE(t->text().empty()) << path;
        EXPECT_LE(t->textWidth(), t->width() + 0.5f) << path << ": " << t->text();
        EXPECT_LE(t->textHeight(), t->height() + 0.5f) << path << ": " << t->text();
        if (t->layout().width() > 0) {  // shrunk much further, a text is no longer read
            EXPECT_GE(t->textWidth() / t->layout().width(), 0.7f) << path << ": " << t->text();
        }
    }
}

std::string Codepoints(const std::set<char32_t>& cps) {
    std::ostringstream s;
    for (char32_t cp : cps) s << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(cp);
    return s.str();
}

class WindowsInEveryLanguageTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        engine::gui::UBBParser::SetDefault(
            std::make_shared<ui::BrUBBParser>());  // as the game's start-up does
    }
    void TearDown() override {
        ui::LangueTool::SetLangueOverride("");
        ScreensWorld::TearDown();
    }
    // A level well on: its number, coins for the buy buttons, rooms since the last bonus so that the
    // upgrade rows go up, and the hammer so that its button and row show.
    static void PlayedSomeLevels() {
        GameManager& gm = GameManager::inst();
        gm.Init();
        gm.LevelCount = 12;
        gm.Coin = 1250;
        gm.IsShowHammer = true;
        gm.SetTotalDestroyRoomCount(gm.TotalDestroyRoomCount() + 23);
    }
    void Press(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Tick();
        engine::Input::SetKey(key, false);
        Tick();
    }
    void PressEscape() { Press(engine::KeyCode::Escape); }
};

}  // namespace

TEST_F(WindowsInEveryLanguageTest, EveryWindowShowsItsTextsWholeInEveryLanguage) {
    if (engine::text::FontLibrary::inst().Chain("", false, false).empty())
        GTEST_SKIP() << "no fonts installed";
    std::vector<WindowId> registered;
    for (int i = 0; i <= kLastWindowId; ++i)
        if (WindowManager::GetWindowInfo(static_cast<WindowId>(i)))
            registered.push_back(static_cast<WindowId>(i));
    ASSERT_EQ(registered, (std::vector<WindowId>{WindowId::FULL_ROOT, WindowId::PRELOAD, WindowId::GAME_MAIN,
                                                 WindowId::LEVEL_FAIL, WindowId::LEVEL_FINISH}));

    for (std::string_view code : ui::LangueCode::kLangues) {
        SCOPED_TRACE(code);
        // From the command line; chosen before the first window opens, as at start-up.
        ui::LangueTool::SetLangueOverride(code);
        ui::LangueModel::inst().Init();
        engine::text::MissingGlyphs::Reset();
        // The fail window once for each cause of a loss.
        std::vector<std::pair<WindowId, std::vector<std::any>>> openings;
        for (WindowId id : registered) {
            if (id != WindowId::LEVEL_FAIL)
                openings.push_back({id, {}});
            else
                for (const char* cause :
                     {Game::WorkPlatform::kShotDown, Game::WorkPlatform::kTouchedBuilding})
                    openings.push_back({id, {std::any(std::string(cause))}});
        }
        for (const auto& [id, values] : openings) {
            const std::string name = ui::ToString(id);
            PlayedSomeLevels();
            WindowManager::Open(id, values);
            Tick(90);  // the show transitions run to their end
            const auto window = WindowManager::GetWindow(id);
            ASSERT_TRUE(window && window->contentPane()) << name;
            if (id == WindowId::PRELOAD) {
                ASSERT_EQ(ui::LangueModel::inst().langueCode, code);
                const std::string loading = window->contentPane()->GetChild("txtLoading")->text();
                EXPECT_EQ(loading == "Loading…", code == ui::LangueCode::en_US) << loading;
                // The title's subtitle is the player's language too, not its Chinese source.
                const std::string title = window->contentPane()->GetChild("lblTitle")->text();
                EXPECT_EQ(title == std::string(ui::GameText::Source::UI_4), code == ui::LangueCode::zh_CN)
                    << title;
            }
            if (id != WindowId::FULL_ROOT)
                ExpectTextsFit(*window->contentPane(), name);  // the banner's place only
            if (id == WindowId::GAME_MAIN) {
                PressEscape();
                const auto confirm = engine::gui::GRoot::inst().GetChild("QuitConfirm");
                ASSERT_TRUE(confirm) << "Escape shows no question";
                ExpectTextsFit(*confirm, "QuitConfirm");
                PressEscape();
                // Each switch twice: all four signs, and the switches as they were.
                for (engine::KeyCode key :
                     {engine::KeyCode::M, engine::KeyCode::M, engine::KeyCode::S, engine::KeyCode::S}) {
                    Press(key);
                    const auto sign = engine::gui::GRoot::inst().GetChild("SoundSwitchSign");
                    ASSERT_TRUE(sign) << "a sound key shows no sign";
                    ExpectTextsFit(*sign, "SoundSwitchSign");
                }
                // The hand's two lessons, as a new installation sees them.
                auto* hand = std::dynamic_pointer_cast<Game::GameMainWindow>(window)->tutorialHand();
                for (const char* key : {Game::TutorialHand::BUY_DONE, Game::TutorialHand::BALL_DONE})
                    engine::PlayerPrefs::DeleteKey(key);
                GameManager::inst().LevelCount = 1;
                Tick(static_cast<int>(Game::TutorialHand::kBuyDelaySeconds / kFrame) + 10);
                ASSERT_EQ(hand->showing(), Game::TutorialHand::Step::Buy);
                ExpectTextsFit(hand->words(), "TutorialHandText");
                hand->OnPurchase();
                GameManager::inst().IronBallEnergy = GameManager::inst().IronBallMaxEnergy;
                Tick(40);
                ASSERT_EQ(hand->showing(), Game::TutorialHand::Step::Ball);
                ExpectTextsFit(hand->words(), "TutorialBallText");
            }
            WindowManager::Close(id, false);
            Tick();
        }
        EXPECT_EQ(engine::text::MissingGlyphs::count(), 0u)
            << Codepoints(engine::text::MissingGlyphs::codepoints());
    }
}
