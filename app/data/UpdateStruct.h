#pragma once
#include "foundation/core/DelegateDef.h"

namespace app {

// One data-version upgrade step.
struct UpdateStruct {
    int _number = 0;
    foundation::DelegateDef::calleeVoid _func;
};

}  // namespace app
