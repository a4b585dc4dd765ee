#pragma once
// The language a device is set to, as far as the game tells languages apart: a row of the language table.
#include "engine/platform/Languages.h"

namespace engine {

struct SystemLanguage {
    // nullptr: none of the game's languages.
    const Language* language = nullptr;
    // The locale named a language subtag that rows share without the script or region that tells them
    // apart ("zh", "zh_US"); `language` is then the row of the bare subtag.
    bool unspecified = false;

    bool operator==(const SystemLanguage&) const = default;
};

}  // namespace engine
