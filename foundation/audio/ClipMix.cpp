#include "foundation/audio/ClipMix.h"

#include <algorithm>
#include <cmath>

namespace Game {

const ClipMix& ClipMix::Of(AudioType type) {
    // Levels set by ear and by the recorded level in docs/AUDIO.md: the continuous tools sit low so that
    // the music carries over them, the hits stand out, and the mix keeps its headroom.
    static const ClipMix kBomb{.gain = 0.45f, .voices = 3, .duckGain = 0.8f, .duckSeconds = 0.4f};
    static const ClipMix kRoomExplosion{.gain = 0.5f, .voices = 2, .duckGain = 0.6f, .duckSeconds = 1.2f};
    static const ClipMix kDrill{.gain = 0.2f, .voices = 3, .crowd = true};
    static const ClipMix kChainSaw{.gain = 0.18f, .voices = 3, .crowd = true};
    static const ClipMix kBullet{.gain = 0.16f, .voices = 2};
    static const ClipMix kSlingshot{.gain = 0.3f, .voices = 2};
    static const ClipMix kHammer{.gain = 0.4f, .voices = 3};
    static const ClipMix kFire{.gain = 0.35f, .voices = 3};
    switch (type) {
        case AudioType::Bomb:
            return kBomb;
        case AudioType::RoomExplosion:
            return kRoomExplosion;
        case AudioType::Drill:
            return kDrill;
        case AudioType::ChainSaw:
            return kChainSaw;
        case AudioType::Bullet_1:
        case AudioType::Bullet_2:
            return kBullet;
        case AudioType::Slingshot:
            return kSlingshot;
        case AudioType::Hammer:
            return kHammer;
        case AudioType::Fire:
            return kFire;
    }
    static const ClipMix kOther{};
    return kOther;
}

float ClipMix::CrowdGain(int count) {
    if (count <= 1) return 1.0f;
    const float db = std::min(kCrowdDbPerDoubling * std::log2(static_cast<float>(count)), kCrowdMaxDb);
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace Game
