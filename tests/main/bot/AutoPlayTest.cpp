/*
 * Checks the bot that plays the game by itself, from a single choice up to a whole lost level. The
 * choice of a worker is tested as a plain function of coins, hammer visibility and free stands.
 * The decision built on it is then called directly, and after that driven by the frame loop at its
 * own pace. The last test turns on only the advancing half and follows the replay through the
 * windows and levels that the run report recorded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/platform/PlatformWorld.h"
#include "main/RunReport.h"
#include "engine/core/SceneManager.h"
#include "game/building/Building.h"
#include "game/config/ConfigManager.h"
#include "main/bot/AutoPlay.h"
#include "main/bot/AutoPlayBot.h"
#include "game/flow/GameManager.h"
#include "main/bot/LevelAdvancer.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"
#include "ui/framework/WindowManager.h"

using wreckcrew::AutoPlayBot;
using Game::EnumWorkerType;
using Game::GameManager;
using ui::WindowId;
using ui::WindowManager;

namespace {

class AutoPlayTest : public PlatformWorld {};

}  // namespace

TEST_F(AutoPlayTest, ChoosesTheBestWorkerTheCoinsReach) {
    StartLevel();
    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();  // prices 10, 20, 30
    GameManager& gm = GameManager::inst();
    // A worker is affordable when the coins equal its price: 10 buys a drill, 9 buys nothing. At
    // 29 coins the bomb worker wins over the drill only while a stand is free.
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

TEST_F(AutoPlayTest, ADecisionBuysThroughTheCoinsAndReleasesTheBallOnceCharged) {
    StartLevel("Game", true);
    GameManager& gm = GameManager::inst();
    gm.Coin = 25;
    gm.IsShowHammer = false;
    AutoPlayBot bot;
    bot.Decide();
    // With 25 coins and the hammer hidden, the choice is the bomb worker at 20, which leaves 5.
    EXPECT_EQ(gm.Coin, 5);
    EXPECT_EQ(platform->platformWorkers().size(), 1u);
    EXPECT_FALSE(ball->IsReleased);
    gm.IronBallEnergy = gm.IronBallMaxEnergy;
    bot.Decide();
    EXPECT_TRUE(ball->IsReleased);
    EXPECT_TRUE(platform->isReturn());
    // Nothing more is bought once the platform turned back.
    gm.Coin = 100;
    bot.Decide();
    EXPECT_EQ(gm.Coin, 100);
}

TEST_F(AutoPlayTest, TheBotDecidesAFewTimesASecond) {
    StartLevel();
    GameManager& gm = GameManager::inst();
    // Far more than the bot can spend in the time given, so the pace of its decisions is what
    // limits the purchases.
    gm.Coin = 1000;
    gm.IsShowHammer = false;
    AutoPlayBot bot;
    bot.Install();
    RunFor(0.9f);
    // One purchase per decision, four times a second: three bomb workers fill the stands, then a drill.
    EXPECT_EQ(1000 - gm.Coin, 3 * 20 + 10);
    bot.Uninstall();
}

TEST_F(AutoPlayTest, AfterALossTheNextFramePressesReplay) {
    // Listening starts before the level does, so that the report also holds the first level, which
    // the count of two at the end relies on.
    wreckcrew::RunReport::inst().Listen();
    StartLevel();
    wreckcrew::AutoPlay::Enable(false);
    EXPECT_TRUE(wreckcrew::AutoPlay::advancing());
    EXPECT_FALSE(wreckcrew::AutoPlay::buying());
    // Kept as a number, because the reload replaces the building and only the ids can be compared
    // afterwards.
    const uint64_t first = building->instanceId();
    // Differs from the level's 50 coins, so the check below can tell that they were really given
    // back.
    GameManager::inst().Coin = 3;
    platform->Die();
    RunFor(1.2f);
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
