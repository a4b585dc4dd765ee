#pragma once
// The gameplay sound player: one clip per AudioType (set in the scene) and a pool of audio sources under
// its object. Each request plays its clip on a pooled source for at most the given time, then returns
// the source and calls back. Exclusive and kept across scene loads.
//
// The mix (ClipMix): every source sends into the effects group at its clip's level; only a few copies of
// a clip sound at once (the oldest gives way, the others play on silently); requests of a crowd clip
// (drills, saws) are heard through one layered loop; loud clips duck the music. The sound tool's
// effects switch ("sfx_mute") silences them all.
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "foundation/audio/AudioType.h"
#include "foundation/audio/CrowdLoop.h"
#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonMonoBase.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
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
    // Requests of `type` still playing, and how many of them are heard on their own sources.
    int playingCount(AudioType type) const;
    int audibleCount(AudioType type) const;
    const CrowdLoop& crowd(AudioType type) const { return _lstCrowd[Index(type)]; }
    void setMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) { _mixerGroup = std::move(group); }

    void Awake() override;
    // Follows the crowds and the effects switch.
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

    static constexpr size_t kTypeCount = 9;

private:
    struct Request {
        engine::Ref<engine::AudioSource> source;
        AudioType type;
        bool audible;  // heard on its own source (not given way, not a crowd's)
    };
    static size_t Index(AudioType type) { return static_cast<size_t>(type); }
    static bool Silent(const Request& r, bool sfxMute) { return sfxMute || !r.audible; }
    std::shared_ptr<engine::AudioClip>* Slot(AudioType type);
    // Sets a request's source as the mix and the effects switch have it.
    void Apply(const Request& r, bool sfxMute) const;
    void MakeRoomFor(AudioType type, bool sfxMute);
    void Finish(const engine::Ref<engine::AudioSource>& source);

    std::shared_ptr<engine::AudioClip> _bombClip, _roomExplosionClip, _drillClip, _chainsawClip,
        _bullet_1Clip, _bullet_2Clip, _slingshotClip, _hammerClip, _fireClip;
    std::unique_ptr<engine::ObjectPool<engine::Ref<engine::AudioSource>>> _audioSourcePool;
    std::shared_ptr<engine::AudioMixerGroup> _mixerGroup;
    std::vector<Request> _lstRequest;  // oldest first
    std::array<CrowdLoop, kTypeCount> _lstCrowd;
};

}  // namespace Game
