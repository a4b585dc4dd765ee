#pragma once
// The worker types and the buy buttons, each kept once and read by the platform, the heads-up display,
// the result window and the bot. Adding a worker type starts with a row of kWorkerKinds.
#include <array>
#include <cstddef>
#include <optional>

#include "game/config/Enums.h"
#include "game/flow/GameManager.h"

namespace Game {

// What a worker type is: hung on a rope below the platform or standing on it, the place of its template
// in the platform's list of that kind, and its attack bonus in the game state.
struct WorkerKind {
    EnumWorkerType type;
    bool onRope;
    int templateIndex;
    int GameManager::*attackBonus;
};

inline constexpr std::array<WorkerKind, 5> kWorkerKinds{{
    {EnumWorkerType::DrillWorker, true, 0, &GameManager::DrillIncreaseAtk},
    {EnumWorkerType::ChainSawWorker, true, 1, &GameManager::ChainSawIncreaseAtk},
    {EnumWorkerType::HammerWorker, true, 2, &GameManager::HammerIncreaseAtk},
    {EnumWorkerType::BombWorker, false, 0, &GameManager::BombIncreaseAtk},
    {EnumWorkerType::SlingshotWorker, false, 1, &GameManager::SlingshotIncreaseAtk},
}};

// A buy button of the heads-up display, in the order they stand: the commodity of the level's list it
// sells and the worker that commodity brings.
struct BuySlot {
    size_t commodity;
    EnumWorkerType worker;
};

inline constexpr std::array<BuySlot, 3> kBuySlots{{
    {0, EnumWorkerType::DrillWorker},
    {1, EnumWorkerType::BombWorker},
    {2, EnumWorkerType::HammerWorker},
}};

// None for a value that names no worker type.
constexpr const WorkerKind* WorkerKindOf(EnumWorkerType type) {
    for (const WorkerKind& kind : kWorkerKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// The button that buys this worker; none for a worker no button buys.
constexpr std::optional<size_t> BuySlotOf(EnumWorkerType type) {
    for (size_t slot = 0; slot < kBuySlots.size(); ++slot)
        if (kBuySlots[slot].worker == type) return slot;
    return std::nullopt;
}

// Each type once, each template place once, each slot a type with its own commodity.
constexpr bool WorkerTableIsWhole() {
    for (size_t a = 0; a < kWorkerKinds.size(); ++a)
        for (size_t b = a + 1; b < kWorkerKinds.size(); ++b)
            if (kWorkerKinds[a].type == kWorkerKinds[b].type ||
                (kWorkerKinds[a].onRope == kWorkerKinds[b].onRope &&
                 kWorkerKinds[a].templateIndex == kWorkerKinds[b].templateIndex))
                return false;
    for (size_t a = 0; a < kBuySlots.size(); ++a) {
        bool known = false;
        for (const WorkerKind& kind : kWorkerKinds) known = known || kind.type == kBuySlots[a].worker;
        if (!known) return false;
        for (size_t b = a + 1; b < kBuySlots.size(); ++b)
            if (kBuySlots[a].commodity == kBuySlots[b].commodity ||
                kBuySlots[a].worker == kBuySlots[b].worker)
                return false;
    }
    return true;
}
static_assert(WorkerTableIsWhole());

}  // namespace Game
