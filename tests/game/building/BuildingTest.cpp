/*
 * Builds whole buildings from level data and checks how rooms are stacked, activated, broken and
 * finally won. A building is instantiated from a small prefab text after UseLevel has chosen the
 * level, then advanced by frames or by seconds. Activation, enemy spawning and the win of an empty
 * building wait for the first frame, so the tests look at the state both before and after it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/building/Building.h"
#include "game/building/EnemyRoom.h"
#include "game/building/Room.h"
#include "game/characters/Enemy.h"
#include "game/support/GameWorld.h"
#include "ui/framework/WindowManager.h"

using Game::Building;
using Game::Room;
using ui::WindowId;
using ui::WindowManager;

namespace {

class BuildingTest : public gametest::GameWorld {
protected:
    Building* MakeBuilding() {
        auto prefab = engine::Prefab::Parse(
            R"({"name": "Building", "components": [{"type": "Building", "_config": "Configs/Rooms"}]})",
            "test");
        return engine::Instantiate(prefab)->GetComponent<Building>();
    }
    int ActiveRooms(Building* b) {
        int n = 0;
        // activeSelf is a bool, so each active room adds 1.
        for (auto& r : b->rooms()) n += r->gameObject()->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(BuildingTest, RoomsStackFromTheGroundFloorAndWaitHidden) {
    UseLevel("Tall");
    Building* b = MakeBuilding();
    ASSERT_EQ(b->rooms().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(b->rooms()[i]->floorIndex, static_cast<int>(i));
        EXPECT_FLOAT_EQ(b->rooms()[i]->transform()->position().y, 12.5f * static_cast<float>(i));
        EXPECT_EQ(b->rooms()[i]->coin, 5 + static_cast<int>(i));
        EXPECT_EQ(b->rooms()[i]->curHp(), 100);
    }
    EXPECT_EQ(ActiveRooms(b), 0);
    // Twelve rooms of 12.5 units each.
    EXPECT_FLOAT_EQ(b->GetCurHeight(), 150.0f);
    EXPECT_FLOAT_EQ(b->GetProgress(), 0.0f);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::GAME_MAIN));
}

TEST_F(BuildingTest, TheFirstFrameActivatesTheTopHundredUnits) {
    UseLevel("Tall");
    Building* b = MakeBuilding();
    Frame();
    EXPECT_EQ(ActiveRooms(b), 8);  // 8 × 12.5 = 100
    for (size_t i = 4; i < 12; ++i) EXPECT_TRUE(b->rooms()[i]->gameObject()->activeSelf()) << i;

    Room* top = b->GetTopRoom();
    top->Die();
    EXPECT_EQ(b->rooms().size(), 11u);
    EXPECT_NE(b->GetTopRoom(), top);
    EXPECT_FLOAT_EQ(b->GetCurHeight(), 137.5f);
    // Progress is the broken share of the starting rooms, 1 of 12, not of the 11 that are left.
    EXPECT_NEAR(b->GetProgress(), 1.0f / 12.0f, 1e-6f);
    EXPECT_TRUE(b->rooms()[3]->gameObject()->activeSelf());  // the walk reaches one room lower
    EXPECT_FALSE(b->rooms()[2]->gameObject()->activeSelf());
}

TEST_F(BuildingTest, AnEmptyBuildingIsWonOneSecondAfterItsFirstFrame) {
    UseLevel("Empty");
    // Window state may outlast a test, and a finish window still open from before would spoil the
    // check that it has not opened yet.
    WindowManager::Close(WindowId::LEVEL_FINISH);
    Building* b = MakeBuilding();
    EXPECT_EQ(b->GetTopRoom(), nullptr);
    EXPECT_FLOAT_EQ(b->GetCurHeight(), 0.0f);
    Frame();
    EXPECT_TRUE(b->isEmpty());
    // The two runs bracket the one-second delay: still closed after about 0.9 s, open after about
    // 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LEVEL_FINISH));
    Run(0.2f);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LEVEL_FINISH));
}

TEST_F(BuildingTest, TheLastRoomBrokenWinsOneSecondLater) {
    UseLevel("Default");  // one room
    WindowManager::Close(WindowId::LEVEL_FINISH);
    Building* b = MakeBuilding();
    Frame();
    b->GetTopRoom()->Hit(1000, b->GetTopRoom()->transform()->position());
    // The room leaves the list within Hit itself, with no frame in between, and the delay to the
    // win runs from there.
    EXPECT_TRUE(b->isEmpty());
    EXPECT_FLOAT_EQ(b->GetProgress(), 1.0f);
    Run(0.95f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LEVEL_FINISH));
    Run(0.1f);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LEVEL_FINISH));
}

TEST_F(BuildingTest, AnEnemyRoomSpawnsEachTimeItBecomesTheTopRoom) {
    UseLevel("Police");  // ground floor, then a police room on top
    Building* b = MakeBuilding();
    auto* enemyRoom = dynamic_cast<Game::EnemyRoom*>(b->GetTopRoom());
    ASSERT_NE(enemyRoom, nullptr);
    // Creating the room spawns nobody; the first two enemies come with the first frame.
    EXPECT_TRUE(enemyRoom->enemies().empty());
    Frame();
    ASSERT_EQ(enemyRoom->enemies().size(), 2u);
    EXPECT_EQ(enemyRoom->enemies()[0]->transform()->parent(), enemyRoom->transform());
    // A lower room breaking re-evaluates the top: the police room sends two more.
    b->rooms()[0]->Die();
    // The top room is the same as before, so the extra pair comes from the re-evaluation and not
    // from a change of top.
    EXPECT_EQ(b->GetTopRoom(), enemyRoom);
    EXPECT_EQ(enemyRoom->enemies().size(), 4u);
    // The room's death takes its enemies with it.
    enemyRoom->Die();
    // Read before another frame runs, since enemyRoom is a plain pointer that does not keep the
    // room alive.
    for (auto& e : enemyRoom->enemies()) EXPECT_TRUE(e->IsDie());
}
