#pragma once
// Shared set-up of the audio tests: the null device, a preference store of their own, synthetic clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "foundation/support/TempDir.h"

namespace testing_support {

class AudioWorld {
public:
    AudioWorld() : prefs_("audio_prefs") {
        engine::AudioSystem::inst().Open(true);
        engine::PlayerPrefs::OpenAt(prefs_ / "prefs.sqlite");
    }
    ~AudioWorld() {
        engine::Runtime::inst().Shutdown();
        engine::PlayerPrefs::Close();
    }
    // A quiet tone of `seconds` at 8 kHz.
    static std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name = "tone") {
        std::vector<float> s(static_cast<size_t>(seconds * 8000), 0.1f);
        return engine::AudioClip::Create(name, 1, 8000, std::move(s));
    }
    // Runs frames of `dt` seconds for `seconds`.
    static void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Runtime::inst().Tick(dt, 0);
    }

private:
    TempDir prefs_;
};

}  // namespace testing_support
