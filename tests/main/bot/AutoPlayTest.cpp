/*
 * Tests the bot from the inside out. The choice functions are first called directly with set coins
 * and flags; then an installed bot presses buttons built in code, and its purchases are read back
 * from the coins and the platform's workers. The touches arrive through the stage's update, which
 * the HUD fixture adds to the runtime. GameManager and the chosen strategy are shared by these
 * tests, so a case sets what it depends on, and the one that changes the strategy puts it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CodeHud.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Stage.h"
#include "game/building/Building.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/IronBall.h"
#include "game/platform/PlatformWorld.h"
#include "game/platform/WorkPlatform.h"
#include "main/RunReport.h"
#include "main/bot/AutoPlay.h"
#include "main/bot/AutoPlayBot.h"
#include "main/bot/BotStrategy.h"
#include "main/bot/LevelAdvancer.h"
#include "ui/framework/WindowManager.h"

using Game::EnumWorkerType;
using Game::GameManager;
using ui::WindowId;
using ui::WindowManager;
using wreckcrew::AutoPlayBot;
using wreckcrew::BotStrategy;

namespace {

class AutoPlayTest : public PlatformWorld {};

// The bot presses the buttons of a real main window.
class AutoPlayHudTest : public PlatformWorld {
protected:
    void SetUp() override {
        // Comes before the base SetUp because the frames built in code must be registered ahead of
        // any other registration of the game's windows.
        stageUpdate_ = bottest::RegisterCodeHud();
        PlatformWorld::SetUp();
    }
    void TearDown() override {
        // The system calls into the stage on each frame, so it goes before the stage is reset.
        engine::Runtime::inst().RemoveSystem(stageUpdate_);
        engine::gui::Stage::Reset();
        PlatformWorld::TearDown();
    }

private:
    int stageUpdate_ = 0;
};

}  // namespace

TEST_F(AutoPlayTest, ChoosesTheBestWorkerTheCoinsReach) {
    StartLevel();
    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();  // prices 10, 20, 30
    GameManager& gm = GameManager::inst();
    // The order of the rows matters: bomb workers are placed until only freeStands are left, and
    // no row frees a stand again, so the row with 0 has to stay last.
    struct Case {
        const char* what;
        int coins;
        bool hammer;
        int freeStands;
        std::optional<EnumWorkerType> choice;
    } cases[] = {
        {"too poor", 9, true, 3, std::nullopt},
        {"a drill", 10, true, 3, EnumWorkerType::DrillWorker},
        {"a bomb worker while a stand is free", 29, true, 3, EnumWorkerType::BombWorker},
        {"a hammer once shown", 30, true, 3, EnumWorkerType::HammerWorker},
        {"no hammer while hidden", 30, false, 3, EnumWorkerType::BombWorker},
        {"a drill when the stands are taken", 29, true, 0, EnumWorkerType::DrillWorker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (platform->freePlatformSpawnPointCount() > c.freeStands) platform->GenerateBombWorker();
        gm.Coin = c.coins;
        gm.IsShowHammer = c.hammer;
        EXPECT_EQ(AutoPlayBot::ChooseWorker(level, gm, *platform), c.choice);
    }
}

TEST_F(AutoPlayTest, StrategiesSpendDifferently) {
    StartLevel();
    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();  // prices 10, 20, 30
    GameManager& gm = GameManager::inst();
    using Kind = BotStrategy::Kind;
    // The rows at 29 coins tell the strategies apart: with the hammer shown at 30, saving holds
    // out for one more coin while greedy takes the bomb worker at 20. With the hammer hidden there
    // is nothing to save for, so saving buys the bomb worker too.
    struct Case {
        const char* what;
        Kind kind;
        int coins;
        bool hammer;
        std::optional<EnumWorkerType> choice;
    } cases[] = {
        {"passive never buys", Kind::Passive, 100, true, std::nullopt},
        {"saving waits for the hammer", Kind::Hammer, 29, true, std::nullopt},
        {"saving buys the hammer", Kind::Hammer, 30, true, EnumWorkerType::HammerWorker},
        {"saving without a hammer buys greedily", Kind::Hammer, 29, false, EnumWorkerType::BombWorker},
        {"greedy", Kind::Greedy, 29, true, EnumWorkerType::BombWorker},
        {"casual takes the cheapest", Kind::Casual, 100, true, EnumWorkerType::DrillWorker},
        {"casual too poor", Kind::Casual, 9, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.Coin = c.coins;
        gm.IsShowHammer = c.hammer;
        EXPECT_EQ(BotStrategy::Choose(c.kind, level, gm, *platform), c.choice);
    }
    // Random taps buy something affordable now and then, and only that.
    gm.Coin = 10;  // a drill at most
    // Out of 40 tries some must buy and some must not, although a drill is affordable each time;
    // the exact number is left to chance.
    int bought = 0;
    for (int i = 0; i < 40; ++i)
        if (auto w = BotStrategy::Choose(Kind::Random, level, gm, *platform)) {
            EXPECT_EQ(*w, EnumWorkerType::DrillWorker);
            ++bought;
        }
    EXPECT_GT(bought, 0);
    EXPECT_LT(bought, 40);
    for (const char* name : {"greedy", "hammer", "passive", "random", "casual"})
        EXPECT_TRUE(BotStrategy::Parse(name)) << name;
    // A distracted player looks every one to two seconds, the others four times a second.
    for (int i = 0; i < 20; ++i) {
        const float wait = BotStrategy::DecisionInterval(Kind::Casual);
        EXPECT_GE(wait, 1.0f);
        EXPECT_LE(wait, 2.0f);
    }
    EXPECT_EQ(BotStrategy::DecisionInterval(Kind::Greedy), 0.25f);
    EXPECT_FALSE(BotStrategy::Parse("Greedy"));
}

TEST_F(AutoPlayHudTest, ADecisionPressesTheBuyButtonAndTheIronBallOnceItShows) {
    StartLevel("Game", true);
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::GAME_MAIN));
    GameManager& gm = GameManager::inst();
    // The bomb worker costs 20 and leaves 5, less than a drill's 10, so a further decision within
    // these frames cannot change the counts.
    gm.Coin = 25;
    gm.IsShowHammer = false;
    AutoPlayBot bot;
    bot.Install();
    Tick(3);  // a decision puts the finger down on the bomb button, the next frame lifts it: a click
    EXPECT_EQ(gm.Coin, 5);
    EXPECT_EQ(platform->platformWorkers().size(), 1u);
    EXPECT_FALSE(ball->IsReleased);
    gm.IronBallEnergy = gm.IronBallMaxEnergy;
    // At a decision each 0.25 s this leaves room for two, so the press does not depend on where in
    // the interval the ball got charged.
    RunFor(0.6f);  // the button shows once charged, and the next decision presses it
    EXPECT_TRUE(ball->IsReleased);
    EXPECT_TRUE(platform->isReturn());
    // Nothing more is bought once the platform turned back.
    gm.Coin = 100;
    // 100 coins would pay for any worker, so an unchanged sum shows that the turned platform is
    // what stops the buying.
    RunFor(0.6f);
    EXPECT_EQ(gm.Coin, 100);
    bot.Uninstall();
}

TEST_F(AutoPlayHudTest, TheCasualPlayerPressesTheBallAFewSecondsAfterItShows) {
    StartLevel("Game", true);
    // The strategy is set for the whole process, hence the return to Greedy at the end; without it
    // later cases would run with the slow player.
    BotStrategy::Set(BotStrategy::Kind::Casual);
    GameManager& gm = GameManager::inst();
    // Without coins there is no worker to buy, which leaves the iron ball as the one thing to
    // press.
    gm.Coin = 0;
    AutoPlayBot bot;
    bot.Install();
    gm.IronBallEnergy = gm.IronBallMaxEnergy;
    // Together the two waits ask for a press between 2.5 and 6 seconds after the charge.
    RunFor(2.5f);
    EXPECT_FALSE(ball->IsReleased);  // seen, but not yet pressed
    RunFor(3.5f);
    EXPECT_TRUE(ball->IsReleased);
    bot.Uninstall();
    BotStrategy::Set(BotStrategy::Kind::Greedy);
}

TEST_F(AutoPlayHudTest, TheBotDecidesAFewTimesASecond) {
    StartLevel();
    GameManager& gm = GameManager::inst();
    gm.Coin = 1000;
    gm.IsShowHammer = false;
    AutoPlayBot bot;
    bot.Install();
    // 0.9 s holds four decisions when the first comes at once (0, 0.25, 0.5 and 0.75 s); a fifth
    // would be due at 1 s and spend more than the 70 coins expected.
    RunFor(0.9f);
    // One purchase per decision, four times a second: three bomb workers fill the stands, then a drill.
    EXPECT_EQ(1000 - gm.Coin, 3 * 20 + 10);
    bot.Uninstall();
}

TEST_F(AutoPlayHudTest, AfterALossTheReplayButtonIsPressed) {
    // Listens before the level starts, so that the lost level is the report's first entry and the
    // replayed one its second.
    wreckcrew::RunReport::inst().Listen();
    StartLevel();
    // With false the bot still moves on between levels but buys nothing, so the coins checked
    // below are not changed by a purchase.
    wreckcrew::AutoPlay::Enable(false);
    EXPECT_TRUE(wreckcrew::AutoPlay::advancing());
    EXPECT_FALSE(wreckcrew::AutoPlay::buying());
    // The id tells the reloaded building from the old one even if the new object landed at the
    // same address.
    const uint64_t first = building->instanceId();
    // 3 is far from the 50 the level starts with, so finding 50 at the end proves that the coins
    // were set anew.
    GameManager::inst().Coin = 3;
    platform->Die();
    // Written in terms of kFirstPressDelay, so the wait follows that constant when it changes.
    RunFor(1.0f + wreckcrew::LevelAdvancer::kFirstPressDelay + 0.2f);
    const std::vector<std::string>& windows = wreckcrew::RunReport::inst().windows();
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "GAME_MAIN");
    EXPECT_EQ(windows[windows.size() - 2], "LEVEL_FAIL");
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LEVEL_FAIL));
    // Init gave the level's coins back, and the scene was loaded again.
    EXPECT_EQ(GameManager::inst().Coin, 50);
    ASSERT_TRUE(Game::Building::inst());
    EXPECT_NE(Game::Building::inst()->instanceId(), first);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::GAME_MAIN));
    EXPECT_EQ(wreckcrew::RunReport::inst().levels().size(), 2u);
    EXPECT_EQ(wreckcrew::RunReport::inst().levels()[0].outcome, "lost");
}
