/*
 * Runs the heads-up window frame by frame and checks when the tutorial hand shows its buy and ball
 * lessons, where it points, and when a lesson is stored as learnt. A test opens the window through
 * OpenHud, lets time pass with Tick, then reads the hand's step, position and words. The learnt
 * marks live in PlayerPrefs and the level, coins and ball energy in the GameManager singleton, so
 * both carry over between two openings within a test. The table tests therefore clear the
 * preferences before each case, and close the window and run a frame after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ScreensWorld.h"
#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GTextField.h"
#include "foundation/core/LevelEvents.h"
#include "game/flow/GameManager.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMainWindow.h"
#include "screens/TutorialHand.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/GameText.h"

using Game::GameMainWindow;
using Game::GameManager;
using Game::TutorialHand;
using Step = Game::TutorialHand::Step;
using ui::WindowId;
using ui::WindowManager;

namespace {

class TutorialHandTest : public ScreensWorld {
protected:
    // Init runs first, so the level and coins set after it are the ones in force when the window
    // opens. The window count is checked with EXPECT because GoogleTest's ASSERT macros cannot be
    // used in a function that returns a value.
    GameMainWindow& OpenHud(int level) {
        GameManager& gm = GameManager::inst();
        gm.Init();
        gm.LevelCount = level;
        gm.Coin = 1000;
        WindowManager::Open(WindowId::GAME_MAIN);
        auto windows = WindowManager::GetWindows<GameMainWindow>(WindowId::GAME_MAIN);
        EXPECT_EQ(windows.size(), 1u);
        return *windows.front();
    }
    // The cast cuts the fraction off, so a count can come out one frame short of the span. The
    // margins of 0.1 s around the delay are about six frames and absorb that.
    static int Frames(float seconds) { return static_cast<int>(seconds / kFrame); }
    static Step Showing(const GameMainWindow& hud) { return hud.tutorialHand()->showing(); }
    // Taking the smaller corner and the absolute differences keeps the size positive for a
    // mirrored object too: corners at x 300 and 200 give x 200, width 100.
    static engine::Rect GlobalRect(const engine::gui::GObject& o) {
        const engine::Vector2 a = o.LocalToGlobal({0, 0}), b = o.LocalToGlobal({o.width(), o.height()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The hand's fingertip lies inside the button.
    static bool PointsAt(const GameMainWindow& hud, const engine::gui::GObject& button) {
        const auto* hand = hud.tutorialHand()->hand();
        // A missing or hidden hand points at nothing, which lets the table test compare this
        // result with false in the cases without a lesson.
        if (!hand || !hand->visible()) return false;
        // The fingertip is the hand's pivot, given as a fraction of its size and scaled up to
        // local units here.
        const engine::Vector2 tip =
            hand->LocalToGlobal({hand->width() * hand->pivot().x, hand->height() * hand->pivot().y});
        // Comparing in the button's own space takes in its position and scale without further
        // arithmetic; the edges count as inside.
        const engine::Vector2 local = button.GlobalToLocal(tip);
        return local.x >= 0 && local.y >= 0 && local.x <= button.width() && local.y <= button.height();
    }
};

}  // namespace

// The first two cases sit 0.1 s either side of the delay; the other two wait ten seconds, so level
// or stored mark, not time, must be what keeps the hand away.
TEST_F(TutorialHandTest, TheDrillLessonShowsAfterThreeIdleSecondsOnlyWhereItIsStillToLearn) {
    struct Case {
        const char* what;
        int level;
        bool learnt;
        float idleSeconds;
        Step shown;
    } cases[] = {
        {"a new installation, just before the delay", 1, false, TutorialHand::kBuyDelaySeconds - 0.1f,
         Step::None},
        {"a new installation, past the delay", 1, false, TutorialHand::kBuyDelaySeconds + 0.1f, Step::Buy},
        {"a later level", 2, false, 10, Step::None},
        {"an installation that has bought before", 1, true, 10, Step::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        // Stored before the window opens, as it would be on an installation that starts with the
        // mark already there.
        if (c.learnt) engine::PlayerPrefs::SetInt(TutorialHand::BUY_DONE, 1);
        GameMainWindow& hud = OpenHud(c.level);
        Tick(Frames(c.idleSeconds));
        EXPECT_EQ(Showing(hud), c.shown);
        EXPECT_EQ(PointsAt(hud, *hud.uiPanel()->btnBuyWorker_1), c.shown == Step::Buy);
        if (c.shown == Step::Buy) {
            EXPECT_EQ(hud.tutorialHand()->text(), ui::GameText::HAND_0());
        }
        // The old window must be gone before the next case, or OpenHud would find more than one.
        WindowManager::Close(WindowId::GAME_MAIN, false);
        Tick();
    }
}

TEST_F(TutorialHandTest, TheDrillLessonsWordsStayClearOfTheBallsPlaceBesideTheButtons) {
    GameMainWindow& hud = OpenHud(1);
    Tick(Frames(TutorialHand::kBuyDelaySeconds + 0.5f));
    ASSERT_EQ(Showing(hud), Step::Buy);
    const auto& words = *hud.uiPanel()->GetChild("TutorialHandText");
    const auto& ball = *hud.uiPanel()->imgBallChargeGray;
    EXPECT_FALSE(GlobalRect(words).Overlaps(GlobalRect(ball)));
    // The cast gives access to the text's drawn and laid-out widths, which a plain child object
    // does not offer.
    const auto text =
        std::dynamic_pointer_cast<const engine::gui::GTextField>(hud.uiPanel()->GetChild("TutorialHandText"));
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->textWidth(), text->layout().width());  // whole, not shrunk to fit
    EXPECT_TRUE(PointsAt(hud, *hud.uiPanel()->btnBuyWorker_1));
}

TEST_F(TutorialHandTest, TheFirstPurchaseEndsTheDrillLessonForGoodWithoutTheHandTakingTheTouch) {
    GameMainWindow& hud = OpenHud(1);
    Tick(Frames(TutorialHand::kBuyDelaySeconds + 0.5f));
    ASSERT_EQ(Showing(hud), Step::Buy);
    const int coins = GameManager::inst().Coin;
    // The tap goes through the stage at the button's centre, so coins can only fall if the hand
    // lying there lets the touch through.
    Tap(*hud.uiPanel()->btnBuyWorker_1);  // right under the hand
    EXPECT_LT(GameManager::inst().Coin, coins);
    EXPECT_EQ(Showing(hud), Step::None);
    EXPECT_FALSE(hud.tutorialHand()->hand()->visible());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialHand::BUY_DONE), 1);
    WindowManager::Close(WindowId::GAME_MAIN, false);
    Tick();

    // The next start of level 1 (a loss replays it) shows no hand.
    GameMainWindow& again = OpenHud(1);
    // Well past the delay and on level 1 again, so the stored mark alone holds the lesson back.
    Tick(Frames(10));
    EXPECT_EQ(Showing(again), Step::None);
}

TEST_F(TutorialHandTest, TheBallLessonPointsAtTheFirstChargeAndIsKeptWithTheLevel) {
    // The release comes in the middle of play: the lesson is written when the level ends, or when the
    // display goes without an end (a quit).
    struct Case {
        const char* what;
        bool levelEnds;
    } cases[] = {{"the level ends", true}, {"the game quits mid-level", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(TutorialHand::BUY_DONE, 1);
        GameManager& gm = GameManager::inst();
        GameMainWindow& hud = OpenHud(3);
        // Set after OpenHud, since that calls Init on this same GameManager.
        gm.IronBallEnergy = gm.IronBallMaxEnergy / 2;
        Tick(30);
        EXPECT_EQ(Showing(hud), Step::None);  // not before the button shows
        gm.IronBallEnergy = gm.IronBallMaxEnergy;
        Tick(40);
        auto& ball = *hud.uiPanel()->btnReleaseIronBall;
        ASSERT_EQ(Showing(hud), Step::Ball);
        EXPECT_TRUE(PointsAt(hud, ball));
        EXPECT_EQ(hud.tutorialHand()->text(), ui::GameText::HAND_1());
        EXPECT_EQ(hud.tutorialHand()->words().name(), "TutorialBallText");
        Tap(ball);
        EXPECT_FALSE(ball.touchable());  // the press reached the button: the ball is on its way
        EXPECT_EQ(Showing(hud), Step::None);
        Tick(Frames(5));
        EXPECT_EQ(Showing(hud), Step::None);
        // Using the ball hides the lesson but stores nothing yet, even five seconds later.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialHand::BALL_DONE), 0);
        if (c.levelEnds) {
            foundation::LevelEvents::LEVEL_END(gm.LevelSoFar());
            EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialHand::BALL_DONE), 1);
            // The end of the level also saves the preferences, rather than leaving the mark in
            // memory.
            EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
        }
        WindowManager::Close(WindowId::GAME_MAIN, false);
        Tick();
        // Both cases meet here: without a level end, closing the window is what stores the mark.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialHand::BALL_DONE), 1);
        // The next level shows the ball's lesson no more.
        GameMainWindow& again = OpenHud(4);
        gm.IronBallEnergy = gm.IronBallMaxEnergy;
        Tick(40);
        EXPECT_EQ(Showing(again), Step::None);
        WindowManager::Close(WindowId::GAME_MAIN, false);
        Tick();
    }
}

TEST_F(TutorialHandTest, ThePulseHoldsStillWhileTheLevelDoes) {
    GameMainWindow& hud = OpenHud(1);
    Tick(Frames(TutorialHand::kBuyDelaySeconds + 0.2f));
    ASSERT_EQ(Showing(hud), Step::Buy);
    engine::Input::SetKey(engine::KeyCode::Escape, true);  // the quit question stops the level
    Tick();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    const auto* hand = hud.tutorialHand()->hand();
    const float y = hand->y(), scale = hand->scaleX();
    // A third of a pulse, because after a whole one the hand would be back where it began and a
    // running pulse would look like a still one.
    Tick(Frames(TutorialHand::kPulseSeconds / 3));
    EXPECT_FLOAT_EQ(hand->y(), y);
    EXPECT_FLOAT_EQ(hand->scaleX(), scale);
    EXPECT_EQ(Showing(hud), Step::Buy);
}
