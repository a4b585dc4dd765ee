#pragma once
// Colours in data files: "#RRGGBB[AA]" or a list of 3 or 4 numbers (alpha 1 when left out).
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

// False, leaving `out` as it was, for anything else.
bool ReadColor(const nlohmann::json& j, Color& out);

}  // namespace engine
