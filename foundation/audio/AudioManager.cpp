/*
 * Plays gameplay clips on pooled sources and keeps one Request for each sound whose time has not
 * run out. PlayAudio picks the clip, hushes older copies when the limit is reached, takes a
 * source, records the request and sets a timer; the timer calls Finish, which drops the record and
 * gives the source back. Counts taken from the request list steer both the voice limit and the
 * crowd loops, so the list must match the sources in use. Awake has to build the pool before
 * anything can play.
 */
#include "foundation/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/ClipMix.h"
#include "foundation/audio/SoundTool.h"
#include "foundation/time/TimeManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(AudioManager);

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::Awake() {
    _isHegemony = true;
    SingletonMonoBase<AudioManager>::Awake();
    // A second instance stops here without a pool, and PlayAudio on it returns null.
    if (inst() != this) return;
    engine::ObjectPool<Ref<AudioSource>>::Options o;
    o.create = [this] {
        auto* g = engine::GameObject::Create("AudioSource", transform());
        auto* s = g->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return Ref<AudioSource>(s);
    };
    o.onTake = [](Ref<AudioSource>& s) {
        if (s) s->Play();
    };
    o.onReturn = [](Ref<AudioSource>& s) {
        if (s) s->Stop();
    };
    // Each source was created on an object of its own, so the whole object goes with it.
    o.onDiscard = [](Ref<AudioSource>& s) {
        if (s) engine::Destroy(s->gameObject());
    };
    o.collectionCheck = true;
    o.defaultCapacity = 10;
    o.maxSize = 10000;
    _audioSourcePool = std::make_unique<engine::ObjectPool<Ref<AudioSource>>>(std::move(o));
}

// Removes the timers by the same `this` that PlayAudio gives to Schedule, so sounds cut off here
// never reach their onComplete.
void AudioManager::OnDestroy() {
    // The timers would return sources of a pool that is gone.
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    SingletonMonoBase<AudioManager>::OnDestroy();
}

// Hands out the address of the member so that reading and setting a clip share one switch. A value
// outside the enum gives null, which ClipOf and SetClip both check.
std::shared_ptr<AudioClip>* AudioManager::Slot(AudioType type) {
    switch (type) {
        case AudioType::Bomb:
            return &_bombClip;
        case AudioType::RoomExplosion:
            return &_roomExplosionClip;
        case AudioType::Drill:
            return &_drillClip;
        case AudioType::ChainSaw:
            return &_chainsawClip;
        case AudioType::Bullet_1:
            return &_bullet_1Clip;
        case AudioType::Bullet_2:
            return &_bullet_2Clip;
        case AudioType::Slingshot:
            return &_slingshotClip;
        case AudioType::Hammer:
            return &_hammerClip;
        case AudioType::Fire:
            return &_fireClip;
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioManager::ClipOf(AudioType type) const {
    auto* slot = const_cast<AudioManager*>(this)->Slot(type);
    return slot ? *slot : nullptr;
}

void AudioManager::SetClip(AudioType type, std::shared_ptr<AudioClip> clip) {
    if (auto* slot = Slot(type)) *slot = std::move(clip);
}

AudioSource* AudioManager::PlayAudio(AudioType type, float length, foundation::Action onComplete) {
    std::shared_ptr<AudioClip> clip = ClipOf(type);
    if (!clip || !_audioSourcePool) return nullptr;
    const ClipMix& mix = ClipMix::Of(type);
    const bool sfxMute = foundation::SoundTool::inst().sfxMute();
    // Done before the new request is listed, so that it is not counted or hushed itself. Crowd
    // requests are never heard on their own source and need no room.
    if (!mix.crowd) MakeRoomFor(type, sfxMute);
    Ref<AudioSource> source = _audioSourcePool->Get();
    if (!source) return nullptr;
    source->setClip(clip);
    // Grows only with the pool (when a source was made), so a request in steady play does not allocate.
    const auto sources = static_cast<size_t>(_audioSourcePool->CountAll());
    if (_lstRequest.capacity() < sources) _lstRequest.reserve(std::max(sources, 2 * _lstRequest.capacity()));
    _lstRequest.push_back(Request{source, type, !mix.crowd});
    Apply(_lstRequest.back(), sfxMute);
    source->Play();
    if (mix.crowd)
        _lstCrowd[Index(type)].Update(playingCount(type), mix.gain, sfxMute, clip, _mixerGroup, transform());
    // Example: a Bomb (0.8, 0.4 s) lowers the music, a Hammer (1.0) leaves it alone. With effects
    // muted there is nothing to make way for.
    if (mix.duckGain < 1.0f && !sfxMute)
        foundation::SoundTool::inst().DuckMusic(mix.duckGain, mix.duckSeconds);
    // Example: length 0.5 on a 2 s clip ends after 0.5 s; the default length ends after 2 s.
    float seconds = std::min(length, clip->length());
    foundation::TimeManager::Schedule(
        seconds,
        [this, source, onComplete] {
            // The source goes back before the callback runs, so a callback that plays another
            // sound can already reuse it.
            Finish(source);
            if (onComplete) onComplete();
        },
        this);
    return source.get();
}

void AudioManager::Apply(const Request& r, bool sfxMute) const {
    if (!r.source) return;
    r.source->setOutputAudioMixerGroup(_mixerGroup);
    r.source->setVolume(ClipMix::Of(r.type).gain);
    r.source->setMute(Silent(r, sfxMute));
}

// Hushes the oldest audible copies until one more fits. Example: Bomb allows 3 voices; with 3
// heard, the first in the list is muted, the count drops to 2 and the loop returns, so the new one
// makes 3 again. A hushed copy keeps its source and its timer.
void AudioManager::MakeRoomFor(AudioType type, bool sfxMute) {
    const int voices = std::max(ClipMix::Of(type).voices, 1);
    int audible = audibleCount(type);
    for (Request& r : _lstRequest) {
        if (audible < voices) return;
        if (r.type != type || !r.audible || !r.source || !r.source->isPlaying()) continue;
        r.audible = false;
        Apply(r, sfxMute);
        --audible;
    }
}

void AudioManager::Finish(const Ref<AudioSource>& source) {
    // Drop the record before the release: once back in the pool the source may serve another
    // request, and a stale record would count it under the old type.
    std::erase_if(_lstRequest, [&](const Request& r) { return r.source == source; });
    _audioSourcePool->Release(source);
}

// Counts silent requests too, which is what sizes a crowd. A source that has stopped no longer
// counts, even if its timer is still to come.
int AudioManager::playingCount(AudioType type) const {
    return static_cast<int>(std::count_if(_lstRequest.begin(), _lstRequest.end(), [type](const Request& r) {
        return r.type == type && r.source && r.source->isPlaying();
    }));
}

int AudioManager::audibleCount(AudioType type) const {
    return static_cast<int>(std::count_if(_lstRequest.begin(), _lstRequest.end(), [type](const Request& r) {
        return r.type == type && r.audible && r.source && r.source->isPlaying();
    }));
}

// Sounds already running follow a flip of the effects switch here. Copies that gave way stay muted
// when it is turned back on, because Silent also looks at their audible flag.
void AudioManager::Update() {
    if (inst() != this) return;
    const bool sfxMute = foundation::SoundTool::inst().sfxMute();
    for (const Request& r : _lstRequest)
        if (r.source && r.source->mute() != Silent(r, sfxMute)) r.source->setMute(Silent(r, sfxMute));
    for (size_t i = 0; i < kTypeCount; ++i) {
        const auto type = static_cast<AudioType>(i);
        const ClipMix& mix = ClipMix::Of(type);
        // Called even when nobody is left in the crowd: CrowdLoop needs one update to go silent
        // and a further one to stop its layers.
        if (mix.crowd)
            _lstCrowd[i].Update(playingCount(type), mix.gain, sfxMute, ClipOf(type), _mixerGroup,
                                transform());
    }
}

// Only the clips and the mixer group are stored; pool and requests belong to the running game. A
// renamed key would no longer match data saved under the old one.
void AudioManager::Serialize(engine::Archive& a) {
    a("_bombClip", _bombClip);
    a("_roomExplosionClip", _roomExplosionClip);
    a("_drillClip", _drillClip);
    a("_chainsawClip", _chainsawClip);
    a("_bullet_1Clip", _bullet_1Clip);
    a("_bullet_2Clip", _bullet_2Clip);
    a("_slingshotClip", _slingshotClip);
    a("_hammerClip", _hammerClip);
    a("_fireClip", _fireClip);
    a("_mixerGroup", _mixerGroup);
}

}  // namespace Game
