#pragma once
// Which of the 32 layers collide with which; every pair collides until told otherwise.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;
    // Layers outside 0..31 count as layer 0.
    static int Clamp(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }

    void Ignore(int a, int b, bool ignore);
    bool IsIgnored(int a, int b) const;
    // Bit i is set when `layer` collides with layer i.
    uint32_t CollidesWith(int layer) const { return ~ignored_[static_cast<size_t>(Clamp(layer))]; }

private:
    std::array<uint32_t, kLayers> ignored_{};
};

}  // namespace engine
