#pragma once
// The gameplay sound player: one clip per AudioType (set in the scene) and a pool of audio sources under
// its object. Each request plays its clip on a pooled source for at most the given time, then returns
// the source and calls back. Exclusive and kept across scene loads; its sources do not follow the
// sound tool's switches.
#include <limits>
#include <memory>

#include "engine/core/ObjectPool.h"
#include "foundation/audio/AudioType.h"
#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonMonoBase.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class AudioManager : public foundation::SingletonMonoBase<AudioManager> {
    ENGINE_COMPONENT(AudioManager)
public:
    AudioManager();
    ~AudioManager() override;

    // Plays the clip of `type` for min(length, clip length) seconds of game time; the float maximum plays
    // it to its end. Null, without a callback, for a type that has no clip.
    engine::AudioSource* PlayAudio(AudioType type, float length = std::numeric_limits<float>::max(),
                                   foundation::Action onComplete = nullptr);
    std::shared_ptr<engine::AudioClip> ClipOf(AudioType type) const;
    void SetClip(AudioType type, std::shared_ptr<engine::AudioClip> clip);
    int activeSourceCount() const { return _audioSourcePool ? _audioSourcePool->CountActive() : 0; }

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    std::shared_ptr<engine::AudioClip>* Slot(AudioType type);

    std::shared_ptr<engine::AudioClip> _bombClip, _roomExplosionClip, _drillClip, _chainsawClip, _bullet_1Clip,
        _bullet_2Clip, _slingshotClip, _hammerClip, _fireClip;
    std::unique_ptr<engine::ObjectPool<engine::Ref<engine::AudioSource>>> _audioSourcePool;
};

}  // namespace Game
