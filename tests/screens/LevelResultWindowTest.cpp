/*
 * Tests the windows shown after a won or lost level, both read through their common type
 * LevelResultWindow. GameManager supplies the room count, level number and coins, and the level
 * data supplies base damage and icons. Some tests open a window directly, while others go through
 * GameSucceed or GameFail to cover the whole path, including the button that starts the next
 * attempt.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ScreensWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/Transition.h"
#include "game/flow/GameManager.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMain/UIcomUpgradeMsg.h"
#include "screens/GameMainWindow.h"
#include "screens/LevelFailWindow.h"
#include "screens/LevelFinishWindow.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/GameText.h"

using Game::GameManager;
using Game::LevelResultWindow;
using ui::WindowId;
using ui::WindowManager;

namespace {
class LevelResultWindowTest : public ScreensWorld {
protected:
    LevelResultWindow& Result(WindowId id) {
        auto windows = WindowManager::GetWindows<LevelResultWindow>(id);
        EXPECT_EQ(windows.size(), 1u);
        return *windows.front();
    }
    // The index is a position in the level's worker list, which is not the row number: rows 0, 1
    // and 2 use workers 0, 2 and 4.
    int Damage(int worker) const {
        return cfg::ConfigManager::inst().CurLevelData().LstWorkerData[worker].Damage;
    }
};
}  // namespace

TEST_F(LevelResultWindowTest, RowsShowTheAttackBeforeAndAfterTheBonusAndHideTheHammerRowWithoutIt) {
    GameManager& gm = GameManager::inst();
    gm.IsShowHammer = false;
    // Adding to the present count, not setting it to 5, makes exactly five new rooms whatever the
    // count was.
    gm.SetTotalDestroyRoomCount(gm.TotalDestroyRoomCount() + 5);  // five rooms since the last bonus
    const int t = gm.TotalDestroyRoomCount();
    WindowManager::Open(WindowId::LEVEL_FINISH);
    LevelResultWindow& w = Result(WindowId::LEVEL_FINISH);
    // Attack is rooms times the row's rate plus the worker's damage. With a total of 5, the last
    // row goes from its plain damage to damage + 15, the first to damage + 5.
    struct Row {
        int worker, perRoom;
    } rows[] = {{0, 1}, {2, 2}, {4, 3}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* row = w.row(i);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->txtOriginalAttack->text(),
                  std::to_string(rows[i].perRoom * (t - 5) + Damage(rows[i].worker)));
        EXPECT_EQ(row->txtNewAttack->text(), std::to_string(rows[i].perRoom * t + Damage(rows[i].worker)));
        EXPECT_EQ(row->imgIcon->url(), cfg::ConfigManager::inst().CurLevelData().LstCommodity[i].IconUrl);
    }
    EXPECT_FALSE(w.row(2)->visible());  // hidden, its texts filled all the same
    EXPECT_TRUE(w.row(1)->visible());
}

TEST_F(LevelResultWindowTest, NoRoomsSinceTheLastBonusShowEqualValues) {
    GameManager::inst().IsShowHammer = true;
    WindowManager::Open(WindowId::LEVEL_FAIL);
    LevelResultWindow& w = Result(WindowId::LEVEL_FAIL);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.row(i)->txtOriginalAttack->text(), w.row(i)->txtNewAttack->text());
    EXPECT_TRUE(w.row(2)->visible());
}

TEST_F(LevelResultWindowTest, BothWindowsShowTheNumberOfTheLevelJustPlayed) {
    GameManager& gm = GameManager::inst();
    // Read before GameSucceed, which raises LevelCount by one; the finish window must still show
    // this earlier number.
    const int level = gm.LevelCount;
    gm.GameSucceed();
    EXPECT_EQ(Result(WindowId::LEVEL_FINISH).levelNum()->text(),
              ui::GameText::UI_0() + std::to_string(level));
    EXPECT_EQ(gm.LevelCount, level + 1);
    WindowManager::Close(WindowId::LEVEL_FINISH, false);
    Tick();
    // Init prepares the next attempt after the win, so that GameFail has a level to end.
    gm.Init();
    gm.GameFail();
    EXPECT_EQ(Result(WindowId::LEVEL_FAIL).levelNum()->text(),
              ui::GameText::UI_0() + std::to_string(level + 1));
    EXPECT_EQ(gm.LevelCount, level + 1);  // a lost level keeps its number
}

TEST_F(LevelResultWindowTest, TheButtonClosesAMainWindowStillMovingOutAndReloadsTheLevel) {
    WindowManager::Open(WindowId::GAME_MAIN);
    auto hud = WindowManager::GetWindows<Game::GameMainWindow>(WindowId::GAME_MAIN).front();
    GameManager& gm = GameManager::inst();
    gm.Init();
    // A value for Init to overwrite with the level's starting coins, which shows that the button
    // ran it.
    gm.Coin = 3;
    gm.GameSucceed();  // moves the display out and opens the finish window
    ASSERT_TRUE(hud->uiPanel()->transHideUI->playing());
    auto finish = WindowManager::GetWindows<Game::LevelFinishWindow>(WindowId::LEVEL_FINISH);
    ASSERT_EQ(finish.size(), 1u);
    // Six frames are too few for the move to finish, so the click lands while the main window is
    // still animating.
    Tick(6);
    ASSERT_TRUE(hud->uiPanel()->transHideUI->playing());
    finish.front()->OnNextLevelClick();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::GAME_MAIN));
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LEVEL_FINISH));
    EXPECT_EQ(gm.Coin, cfg::ConfigManager::inst().CurLevelData().InitialCoin);  // Init ran
    // No frame has run since the click, so the scene load is still waiting.
    EXPECT_TRUE(engine::SceneManager::loadPending());
}

TEST_F(LevelResultWindowTest, AFingerOnTheReplayButtonOnceItShowsStartsTheNextAttempt) {
    GameManager& gm = GameManager::inst();
    gm.Init();
    gm.GameFail();
    // The button must have grown to a size a finger can hit; unlike the test above, this one goes
    // through touch input and not a direct call.
    Tick(90);  // the button grows in with the window
    Tap(*Result(WindowId::LEVEL_FAIL).button());
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LEVEL_FAIL));
    // The level scene loaded again and the main window opened after it.
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::GAME_MAIN));
}

TEST_F(LevelResultWindowTest, ASaturatedBonusShowsTheLargestAttackInsteadOfWrapping) {
    GameManager& gm = GameManager::inst();
    gm.IsShowHammer = true;
    // Three attack points a room times 2147483647 does not fit in an int, and even at one a room
    // any added damage goes past the limit.
    gm.SetTotalDestroyRoomCount(std::numeric_limits<int>::max());  // a stored count at the limit
    WindowManager::Open(WindowId::LEVEL_FINISH);
    LevelResultWindow& w = Result(WindowId::LEVEL_FINISH);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.row(i)->txtNewAttack->text(), std::to_string(std::numeric_limits<int>::max())) << i;
}
