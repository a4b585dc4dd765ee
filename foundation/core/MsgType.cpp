#include "foundation/core/MsgType.h"

#include "engine/core/ProcessState.h"

namespace foundation {

void MsgType::Reset() {
    MSG_THIRD_INIT = {};
    NO_AD_UPDATE = {};
    LOBBY_MAIN_OPEN = {};
    LOBBY_THIRD_INIT_COMPLETE = {};
    UMP_INIT = {};
    AD_VIDEO_STATE_CHANGE = {};
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&MsgType::Reset);
}  // namespace

}  // namespace foundation
