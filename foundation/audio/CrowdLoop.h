#pragma once
// One looping sound for a crowd of the same requests (every drill at work): up to kMaxLayers copies of
// the clip at slightly different pitches and phases, so that a crowd sounds fuller than one worker,
// and a level that grows only a little with the crowd (ClipMix::CrowdGain), not with every copy.
#include <array>
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Transform;
}  // namespace engine

namespace Game {

class CrowdLoop {
public:
    static constexpr int kMaxLayers = 3;
    static constexpr std::array<float, kMaxLayers> kLayerPitch{1.0f, 1.059f, 0.944f};

    // Plays for a crowd of `count` at `gain` for one (layers made under `parent` when first needed);
    // a count of 0 fades the layers out over a frame and then stops them.
    void Update(int count, float gain, bool mute, const std::shared_ptr<engine::AudioClip>& clip,
                const std::shared_ptr<engine::AudioMixerGroup>& group, engine::Transform* parent);
    // Layers playing now.
    int layerCount() const;
    // The sum of the layers' powers (volume squared), as the crowd is heard.
    float power() const;
    engine::AudioSource* layer(int i) const;

private:
    std::array<engine::Ref<engine::AudioSource>, kMaxLayers> _lstLayer;
};

}  // namespace Game
