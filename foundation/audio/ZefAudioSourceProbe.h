#pragma once
// Switches its object's audio source on near the listener and off away from it, resuming where it
// stopped; follows the music switch.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace foundation {

class ZefAudioSourceProbe : public engine::Component {
    ENGINE_COMPONENT(ZefAudioSourceProbe)
public:
    // Mutes or unmutes the source of every probe.
    static void UpdateMute(bool isMute);

    float _minActiveDistance = 10;
    bool _silenceOnActive = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

    bool isAudioActive() const { return _isAudioActive; }

protected:
    // The sound tool's music switch.
    virtual bool isMute();
    // The main camera's transform.
    virtual engine::Transform* FetchListener();
    // A clip for the source to play instead of its own; none keeps the source's clip.
    virtual std::shared_ptr<engine::AudioClip> FetchClip() { return nullptr; }

private:
    void CheckRange(bool force);
    void Switch(bool on);

    static inline std::vector<ZefAudioSourceProbe*> _lstProbe;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Transform> _tfListener;
    bool _isAudioActive = false;
    float _begin = 0;
};

}  // namespace foundation
