#pragma once
// Reads the ad configuration text. A text that is not valid JSON, nests too deeply or has a member of the
// wrong kind gives one error line naming the source and the member, and the default configuration (no
// scenes, so no ads).
#include <string>

#include "ads/AdCfg.h"

namespace Ad {

class AdCfgReader {
public:
    static constexpr int MAX_DEPTH = 16;

    // False (after logging) when the text was refused; `out` is then the default configuration.
    static bool Parse(const std::string& text, const std::string& source, AdCfg& out);
};

}  // namespace Ad
