/*
 * Checks the rules a GameManager keeps for coins, room counts, levels, the hammer, the endings and
 * the sky. A manager reads the stored preferences when it is created, Init prepares the next
 * level, BeginLevel starts the running one, and GameSucceed, GameFail or SaveQuitLevel write the
 * results back. Creating a second manager stands for restarting the game: what was stored comes
 * back, while the counter of rooms destroyed in the process starts at zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SaturatingInt.h"
#include "engine/scene3d/RenderSettings.h"
#include "foundation/core/LevelEvents.h"
#include "game/flow/GameManager.h"
#include "game/support/GameWorld.h"
#include "ui/framework/WindowManager.h"

using engine::PlayerPrefs;
using Game::GameManager;
using ui::WindowId;
using ui::WindowManager;

namespace {

class GameManagerTest : public gametest::GameWorld {
protected:
    // Raises the total one room at a time through the setter, which also moves the process
    // counter. The sum saturates because one test starts from the largest int.
    void DestroyRooms(GameManager& gm, int n) {
        for (int i = 0; i < n; ++i)
            gm.SetTotalDestroyRoomCount(engine::SaturatingInt::Add(gm.TotalDestroyRoomCount(), 1));
    }
};

}  // namespace

TEST_F(GameManagerTest, CoinsAreSpentOnlyWhenThereAreEnough) {
    GameManager gm;
    EXPECT_EQ(gm.GetProgress(), 0.0f);  // no building
    ASSERT_EQ(gm.Coin, 50);
    // One coin too many is refused and takes nothing; the exact amount is accepted and leaves
    // zero.
    EXPECT_FALSE(gm.TrySpendCoin(51));
    EXPECT_EQ(gm.Coin, 50);
    EXPECT_TRUE(gm.TrySpendCoin(50));
    EXPECT_EQ(gm.Coin, 0);
    gm.AddCoin(7);
    gm.AddIronBallEnergy(3);
    // Init sets the coins back to 50 instead of adding to the 7 left, and empties the energy.
    gm.Init();
    EXPECT_EQ(gm.Coin, 50);  // coins do not carry over
    EXPECT_EQ(gm.IronBallEnergy, 0);
    EXPECT_EQ(gm.IronBallMaxEnergy, 40);
}

TEST_F(GameManagerTest, CountersAndStoredKeysAcrossWinFailAndRestart) {
    PlayerPrefs::SetInt("DestroyRoomCount", 4);
    PlayerPrefs::SetInt("LevelCount", 3);
    {
        GameManager gm;
        EXPECT_EQ(gm.LevelCount, 3);
        EXPECT_EQ(gm.TotalDestroyRoomCount(), 4);
        // The bonuses are multiples of the stored total of 4: once for the drill, twice for the
        // bomb, three times for the hammer. The slingshot and the chain saw gain nothing from it.
        EXPECT_EQ(gm.DrillIncreaseAtk, 4);
        EXPECT_EQ(gm.BombIncreaseAtk, 8);
        EXPECT_EQ(gm.HammerIncreaseAtk, 12);
        EXPECT_EQ(gm.SlingshotIncreaseAtk, 0);
        EXPECT_EQ(gm.ChainSawIncreaseAtk, 0);

        DestroyRooms(gm, 2);
        EXPECT_EQ(gm.CurLevelDestoyRoomCount(), 2);
        gm.GameSucceed();
        // The total goes on from the stored 4 to 6, while the layer record below takes the process
        // counter, which is 2.
        EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 6);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 4);  // the level to play next: a restart goes on
        EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"), 2);
        EXPECT_EQ(gm.LevelCount, 4);
        EXPECT_EQ(gm.DrillIncreaseAtk, 4);  // bonuses move at the next level start

        gm.Init();
        // Init is where the bonuses catch up with the total of 6 reached in the level before.
        EXPECT_EQ(gm.DrillIncreaseAtk, 6);
        DestroyRooms(gm, 1);
        gm.GameFail();
        EXPECT_EQ(gm.LevelCount, 4);  // a fail keeps the number
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 4);
        EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"),
                  3);  // the process counter keeps counting across levels

        gm.Init();  // a replay does not reset the process counter
        EXPECT_EQ(gm.CurLevelDestoyRoomCount(), 3);
    }
    // A restart resumes from the stored values, at the level after the win; the process counter starts
    // again.
    GameManager restarted;
    EXPECT_EQ(restarted.LevelCount, 4);
    EXPECT_EQ(restarted.TotalDestroyRoomCount(), 7);
    EXPECT_EQ(restarted.CurLevelDestoyRoomCount(), 0);
    // The process counter is 0 here, and writing it blindly would wipe out the record of 3.
    restarted.GameFail();
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"), 3);  // only raised, never lowered
}

TEST_F(GameManagerTest, HammerUnlockRules) {
    // One row per rule. The level named "Game" unlocks at layer 3, and the two sources are
    // compared differently: the stored record must be above it (3 fails, 4 passes), while the
    // process counter need only reach it (3 passes, 1 fails). With an unlock layer of 0 the
    // counter's starting value of 0 already does.
    struct Case {
        const char* what;
        const char* level;
        int storedMaxLayer;
        int destroyedBeforeInit;  // rooms destroyed in this process before the next Init (-1: no Init)
        bool shownAtCreation;
        bool shownAfter;
    };
    const Case cases[] = {
        {"unlock layer 0 shows at the first Init", "Hammer0", 0, -1, true, true},
        {"stored record equal to the unlock layer is not enough", "Game", 3, -1, false, false},
        {"stored record above the unlock layer shows", "Game", 4, -1, true, true},
        {"reaching the unlock layer in the process shows at the next Init", "Game", 0, 3, false, true},
        {"two rooms short stays hidden", "Game", 0, 1, false, false},
    };
    for (const Case& c : cases) {
        // Level and record are set before the manager is created, since the hammer is already
        // decided at creation.
        UseLevel(c.level);
        PlayerPrefs::SetInt("MaxLayerCount", c.storedMaxLayer);
        GameManager gm;
        EXPECT_EQ(gm.IsShowHammer, c.shownAtCreation) << c.what;
        if (c.destroyedBeforeInit >= 0) {
            DestroyRooms(gm, c.destroyedBeforeInit);
            // No ending is called in between, so the stored record stays as it was and only the
            // process counter can unlock the hammer.
            gm.Init();
        }
        EXPECT_EQ(gm.IsShowHammer, c.shownAfter) << c.what;
    }
}

TEST_F(GameManagerTest, AFailAtTheUnlockLayerShowsTheHammerForGood) {
    GameManager gm;
    DestroyRooms(gm, 3);
    gm.GameFail();
    // The fail itself shows the hammer, with no Init needed. The next Init keeps it, as the
    // process counter is still at 3.
    EXPECT_TRUE(gm.IsShowHammer);
    gm.Init();
    EXPECT_TRUE(gm.IsShowHammer);
}

TEST_F(GameManagerTest, EndingsOpenTheirWindowAndRaiseTheLevelEvents) {
    std::vector<WindowId> opened;
    // The windows are closed first, so that each opening recorded below comes from a window that
    // was shut.
    for (WindowId w : {WindowId::GAME_MAIN, WindowId::LEVEL_FINISH, WindowId::LEVEL_FAIL})
        WindowManager::Close(w);
    int id = WindowManager::AddOpenListener([&](WindowId w, const auto&) { opened.push_back(w); });
    std::vector<int> begun;
    std::vector<foundation::LevelResult> levels;
    foundation::LevelEvents::LEVEL_BEGIN += [&](int level) { begun.push_back(level); };
    foundation::LevelEvents::LEVEL_END += [&](const foundation::LevelResult& r) { levels.push_back(r); };
    GameManager gm;
    WindowManager::Open(WindowId::GAME_MAIN);
    gm.BeginLevel();
    DestroyRooms(gm, 2);
    gm.AddCoin(5);
    Run(2.0f);
    gm.GameSucceed();
    // The second ending must open no window, raise no event and leave the level's outcome as won.
    gm.GameFail();  // the same contact can end a level twice; the first ending stands
    EXPECT_EQ(opened, (std::vector<WindowId>{WindowId::GAME_MAIN, WindowId::LEVEL_FINISH}));
    EXPECT_TRUE(gametest::MainUIMovedOut());
    EXPECT_EQ(begun, std::vector<int>{1});
    ASSERT_EQ(levels.size(), 1u);
    // The result names the level that was played, although the win has already moved LevelCount on
    // to 2.
    EXPECT_EQ(levels.back().level, 1);
    EXPECT_EQ(levels.back().outcome, "won");
    EXPECT_EQ(levels.back().roomsDestroyed, 2);
    EXPECT_EQ(levels.back().coins, 55);
    EXPECT_NEAR(levels.back().seconds, 2.0f, 0.05f);

    gm.Init();
    WindowManager::Close(WindowId::LEVEL_FINISH);
    gm.BeginLevel();
    gm.GameFail();
    EXPECT_EQ(opened.back(), WindowId::LEVEL_FAIL);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels.back().level, 2);
    EXPECT_EQ(levels.back().outcome, "lost");
    // Rooms are counted from BeginLevel: the 2 of the level before are still in the process
    // counter but do not appear here.
    EXPECT_EQ(levels.back().roomsDestroyed, 0);
    // Listener and events outlive the test, and the lambdas hold references to its local vectors,
    // so they have to be taken off before those are gone.
    WindowManager::RemoveOpenListener(id);
    foundation::LevelEvents::LEVEL_BEGIN = nullptr;
    foundation::LevelEvents::LEVEL_END = nullptr;
}

TEST_F(GameManagerTest, AQuitLevelKeepsItsRoomsAndItsFiguresSoFar) {
    PlayerPrefs::SetInt("DestroyRoomCount", 4);
    GameManager gm;
    gm.SaveQuitLevel();  // no level under way: nothing to keep
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 4);
    gm.BeginLevel();
    DestroyRooms(gm, 3);
    gm.AddCoin(7);
    gm.TrySpendCoin(20);
    Run(1.5f);
    // Reading the figures does not end the level: the outcome is still running, and SaveQuitLevel
    // below still has something to store.
    const foundation::LevelResult soFar = gm.LevelSoFar();
    EXPECT_EQ(soFar.outcome, "running");
    EXPECT_EQ(soFar.roomsDestroyed, 3);
    // 50 at the start, plus 7, minus 20 spent. The earned sum in the next check leaves the
    // spending out and stays at 57.
    EXPECT_EQ(soFar.coins, 37);
    EXPECT_EQ(soFar.coinsEarned, 57);  // the start's 50 and the 7 paid
    EXPECT_EQ(soFar.roomCount, 3);
    EXPECT_NEAR(soFar.seconds, 1.5f, 0.05f);
    gm.SaveQuitLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLayerCount"), 3);
    // The crew's strength earned in the quit level is there on the next start.
    GameManager restarted;
    EXPECT_EQ(restarted.TotalDestroyRoomCount(), 7);
    // The bonus is worked out at creation from the stored 7, without a further Init.
    EXPECT_EQ(restarted.DrillIncreaseAtk, 7);
    // After an ending nothing is left to keep: the ending stored it.
    restarted.BeginLevel();
    DestroyRooms(restarted, 1);
    restarted.GameFail();
    // A room destroyed after the ending brings the total in memory to 9, but the stored value
    // stays at the 8 that the fail wrote.
    DestroyRooms(restarted, 1);
    restarted.SaveQuitLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("DestroyRoomCount"), 8);
    EXPECT_EQ(restarted.LevelSoFar().outcome, "");
}

TEST_F(GameManagerTest, ReleasingTheBallKeepsTheEnergyAndWarmsTheSky) {
    GameManager gm;
    gm.AddIronBallEnergy(40);
    engine::RenderSettings::setFogColor(engine::Color(0, 0, 1, 1));
    engine::RenderSettings::setFogStartDistance(10);
    engine::RenderSettings::setFogEndDistance(100);
    gm.ReleaseIronBall();
    // Releasing does not use the energy up; it is still at the full 40 afterwards.
    EXPECT_EQ(gm.IronBallEnergy, 40);
    // Looked at halfway, to show that the fog moves gradually from 10 to 80 and does not jump.
    // After another second the change must be complete.
    Run(0.75f);
    EXPECT_GT(engine::RenderSettings::fogStartDistance(), 10.0f);
    EXPECT_LT(engine::RenderSettings::fogStartDistance(), 80.0f);
    Run(1.0f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color::FromBytes(252, 162, 104, 255));
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 80.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 600.0f);
    ASSERT_TRUE(engine::RenderSettings::skybox());
    EXPECT_EQ(engine::RenderSettings::skybox()->resourcePath(), "Materials/Skybox/Skybox_red");
}

TEST_F(GameManagerTest, WithoutTheSkyMaterialTheSkyStays) {
    engine::FileRoots::SetResourcePath(gametest::DataDir("config/valid"));
    // Loaded resources are dropped after the path is changed, as a sky material left from an
    // earlier load could otherwise still be found.
    engine::Resources::UnloadAll();
    engine::RenderSettings::setFogStartDistance(10);
    GameManager gm;
    gm.ChangeSkybox();
    // Longer than the change of the sky takes, so a fade that had started would have moved the fog
    // by now.
    Run(2.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 10.0f);
}

TEST_F(GameManagerTest, ClearSaveDeletesEveryStoredPreference) {
    PlayerPrefs::SetInt("LevelCount", 9);
    // A key besides the level counter, to show that the whole store is emptied and not only the
    // counters.
    PlayerPrefs::SetString("langue_code", "de");
    GameManager gm;
    gm.ClearSave();
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelCount"));
    EXPECT_FALSE(PlayerPrefs::HasKey("langue_code"));
}

TEST_F(GameManagerTest, StoredCountersAtTheEndsOfIntSaturateAndStayStored) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int destroyed, level;
        int bomb, hammer, levelAfterWin;
    };
    constexpr int kMin = std::numeric_limits<int>::min();
    // With 800000000 rooms the bomb's double, 1600000000, still fits an int, but the hammer's
    // triple of 2400000000 does not and stops at the maximum. The negative case mirrors this at
    // the minimum. The middle case starts with total and level already at the maximum.
    for (const Case& c : {Case{800000000, 1, 1600000000, kMax, 2}, Case{kMax, kMax, kMax, kMax, kMax},
                          Case{-800000000, 5, -1600000000, kMin, 6}}) {
        PlayerPrefs::SetInt("DestroyRoomCount", c.destroyed);
        PlayerPrefs::SetInt("LevelCount", c.level);
        GameManager gm;
        EXPECT_EQ(gm.BombIncreaseAtk, c.bomb);
        EXPECT_EQ(gm.HammerIncreaseAtk, c.hammer);
        DestroyRooms(gm, 1);
        gm.AddCoin(kMax);
        // The first call already reaches the limit from 50; the second shows that adding at the
        // limit stays there.
        gm.AddCoin(kMax);
        EXPECT_EQ(gm.Coin, kMax);
        gm.GameSucceed();
        EXPECT_EQ(gm.LevelCount, c.levelAfterWin);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), c.levelAfterWin);  // stored as played next, saturated
        // The expected value avoids the addition at the maximum, which would overflow in the test
        // itself.
        EXPECT_EQ(gm.TotalDestroyRoomCount(), c.destroyed == kMax ? kMax : c.destroyed + 1);
    }
}

TEST_F(GameManagerTest, AStoredLevelBelowOneIsPlayedAsLevelOne) {
    for (int stored : {0, -5, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("LevelCount", stored);
        GameManager gm;
        // Raised to 1 on reading, before a win adds to it; otherwise a win from -5 would store -4.
        EXPECT_EQ(gm.LevelCount, 1);
        gm.GameSucceed();
        EXPECT_GE(PlayerPrefs::GetInt("LevelCount"), 1);  // never stored below the first level again
    }
}
