#include "foundation/core/LevelEvents.h"

#include "engine/core/ProcessState.h"

namespace foundation {

void LevelEvents::Reset() {
    LEVEL_BEGIN.Clear();
    LEVEL_END.Clear();
    ROOM_PAID.Clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&LevelEvents::Reset);
}  // namespace

}  // namespace foundation
