#pragma once
// The start-up component of the first scene: one per process, kept across scene loads. On its first
// frame it applies the device settings and starts the app-wide services (sound mixers, music, click
// sound, sound cache).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioMixerGroup;
}

namespace Game {

class GameInit : public engine::Component {
    ENGINE_COMPONENT(GameInit)
public:
    static constexpr const char* CLICK_SOUND = "Sound/button_click";
    static constexpr const char* MUSIC_LOOP = "Sound/music_loop";
    // Under the effects, so that the mix keeps its headroom.
    static constexpr float MUSIC_VOLUME = 0.6f;

    std::shared_ptr<engine::AudioMixerGroup> musicMixer;
    std::shared_ptr<engine::AudioMixerGroup> sfxMixer;

    // The registered instance, or null.
    static GameInit* instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    static inline GameInit* _instance = nullptr;
};

}  // namespace Game
