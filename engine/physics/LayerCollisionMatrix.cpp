/*
 * Keeps one 32-bit row of ignored layers per layer.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    a = Clamp(a);
    b = Clamp(b);
    auto set = [ignore](uint32_t& row, int bit) {
        if (ignore)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(ignored_[static_cast<size_t>(a)], b);
    set(ignored_[static_cast<size_t>(b)], a);
}

bool LayerCollisionMatrix::IsIgnored(int a, int b) const {
    return (ignored_[static_cast<size_t>(Clamp(a))] >> Clamp(b)) & 1u;
}

}  // namespace engine
