#pragma once
// The faces a text run draws from: the asked-for family first, then the fallbacks. A face stands in for
// a missing weight or slant with a synthetic one.
#include <vector>

namespace engine::text {

class FontFace;

struct FaceChoice {
    const FontFace* face = nullptr;
    bool embolden = false;
    bool oblique = false;
    bool operator==(const FaceChoice&) const = default;
};

using FontChain = std::vector<FaceChoice>;

}  // namespace engine::text
