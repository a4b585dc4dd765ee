#pragma once
// Process-wide notification hooks: listeners add handlers, the raiser invokes a hook when it is not empty.
#include "foundation/core/DelegateDef.h"

namespace foundation {

struct MsgType {
    static inline DelegateDef::calleeVoid MSG_THIRD_INIT;
    static inline DelegateDef::calleeVoid NO_AD_UPDATE;
    static inline DelegateDef::calleeVoid LOBBY_MAIN_OPEN;
    static inline DelegateDef::calleeVoid LOBBY_THIRD_INIT_COMPLETE;
    static inline DelegateDef::calleeVoid UMP_INIT;
    static inline DelegateDef::calleeBool2Void AD_VIDEO_STATE_CHANGE;

    // No handler left.
    static void Reset();
};

}  // namespace foundation
