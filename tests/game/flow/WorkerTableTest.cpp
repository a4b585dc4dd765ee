#include <gtest/gtest.h>

#include "game/config/EnumText.h"
#include "game/flow/WorkerTable.h"

using Game::EnumWorkerType;

// Every member of the worker enumeration (the names the level table knows) has its row, so a type
// added to the enumeration without one is caught here rather than by a worker that never appears.
TEST(WorkerTable, EveryWorkerTypeHasItsRowAndTheButtonsSellDrillBombAndHammer) {
    for (int v = 0;; ++v) {
        const auto type = static_cast<EnumWorkerType>(v);
        if (cfg::ToString(type) == std::to_string(v)) break;  // past the last member
        EXPECT_NE(Game::WorkerKindOf(type), nullptr) << cfg::ToString(type);
    }
    EXPECT_EQ(Game::WorkerKindOf(static_cast<EnumWorkerType>(99)), nullptr);
    EXPECT_EQ(Game::BuySlotOf(EnumWorkerType::DrillWorker), 0u);
    EXPECT_EQ(Game::BuySlotOf(EnumWorkerType::BombWorker), 1u);
    EXPECT_EQ(Game::BuySlotOf(EnumWorkerType::HammerWorker), 2u);
    EXPECT_FALSE(Game::BuySlotOf(EnumWorkerType::ChainSawWorker).has_value());
}
