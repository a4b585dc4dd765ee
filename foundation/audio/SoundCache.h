#pragma once
// A few UI clips kept loaded: the clock sound at start-up, the wind sounds for the game, the click sound
// (loaded and installed by the start-up).
#include <memory>

namespace engine {
class AudioClip;
}

namespace foundation {

class SoundCache {
public:
    static inline bool _hasInit = false;
    static inline std::shared_ptr<engine::AudioClip> click, vip, clock, fly0, fly1, fly2, fly3;

    // Once per process: loads "Sound/one_min_passed" over frames.
    static void Init();
    // Loads the missing wind sounds over frames.
    static void InitInGameSound();
    // Nothing loaded: Init loads again.
    static void Reset();
    static void Play(const std::shared_ptr<engine::AudioClip>& audio);
};

}  // namespace foundation
