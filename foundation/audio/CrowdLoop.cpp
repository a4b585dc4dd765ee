#include "foundation/audio/CrowdLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/ClipMix.h"

namespace Game {

using engine::AudioSource;

void CrowdLoop::Update(int count, float gain, bool mute, const std::shared_ptr<engine::AudioClip>& clip,
                       const std::shared_ptr<engine::AudioMixerGroup>& group, engine::Transform* parent) {
    const int wanted = clip ? std::min(std::max(count, 0), kMaxLayers) : 0;
    // Layers are heard together: each at 1/sqrt(layers), so the crowd's power follows CrowdGain alone.
    const float each =
        wanted > 0 ? gain * ClipMix::CrowdGain(count) / std::sqrt(static_cast<float>(wanted)) : 0.0f;
    for (int i = 0; i < kMaxLayers; ++i) {
        engine::Ref<AudioSource>& s = _lstLayer[static_cast<size_t>(i)];
        if (i >= wanted) {
            if (!s || !s->isPlaying()) continue;
            // Down to silence first (the mixer glides), stopped on the next update: no click.
            if (s->volume() > 0.0f)
                s->setVolume(0.0f);
            else
                s->Stop();
            continue;
        }
        if (!s) {
            auto* go = engine::GameObject::Create("CrowdLayer", parent);
            s = engine::Ref<AudioSource>(go->AddComponent<AudioSource>());
            s->playOnAwake = false;
        }
        if (s->clip() != clip) s->setClip(clip);
        s->setOutputAudioMixerGroup(group);
        s->setLoop(true);
        s->setPitch(kLayerPitch[static_cast<size_t>(i)]);
        s->setMute(mute);
        s->setVolume(each);
        if (!s->isPlaying()) {
            // The later layers start a part of the clip in, so that their strokes do not line up.
            s->setTime(clip->length() * static_cast<float>(i) / static_cast<float>(kMaxLayers));
            s->Play();
        }
    }
}

int CrowdLoop::layerCount() const {
    return static_cast<int>(std::count_if(_lstLayer.begin(), _lstLayer.end(), [](const auto& s) {
        return s && s->isPlaying() && s->volume() > 0.0f;
    }));
}

float CrowdLoop::power() const {
    float sum = 0;
    for (const auto& s : _lstLayer)
        if (s && s->isPlaying() && !s->mute()) sum += s->volume() * s->volume();
    return sum;
}

engine::AudioSource* CrowdLoop::layer(int i) const {
    return i >= 0 && i < kMaxLayers ? _lstLayer[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace Game
