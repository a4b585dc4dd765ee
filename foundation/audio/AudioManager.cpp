/*
 * Plays gameplay sounds on pooled audio sources. PlayAudio finds the clip through Slot, takes a
 * source from the pool, starts it and books a timer that gives the source back and then calls the
 * caller. The pool is built by Awake on the registered instance; until then requests answer null.
 * The timers carry this object as their owner, which lets OnDestroy cancel them together.
 */
#include "foundation/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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
    // A second manager that is not the registered instance stops here without a pool, so its
    // PlayAudio answers null and its count stays 0.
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
    o.onDiscard = [](Ref<AudioSource>& s) {
        if (s) engine::Destroy(s->gameObject());
    };
    o.collectionCheck = true;
    o.defaultCapacity = 10;
    o.maxSize = 10000;
    _audioSourcePool = std::make_unique<engine::ObjectPool<Ref<AudioSource>>>(std::move(o));
}

void AudioManager::OnDestroy() {
    // The timers would return sources of a pool that is gone.
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    SingletonMonoBase<AudioManager>::OnDestroy();
}

// The one mapping from type to field, used for reading and writing. A value outside the enum gives
// null, which ClipOf answers as no clip and SetClip ignores. A new type needs a case here and a
// line in Serialize.
std::shared_ptr<AudioClip>* AudioManager::Slot(AudioType type) {
    switch (type) {
        case AudioType::Bomb: return &_bombClip;
        case AudioType::RoomExplosion: return &_roomExplosionClip;
        case AudioType::Drill: return &_drillClip;
        case AudioType::ChainSaw: return &_chainsawClip;
        case AudioType::Bullet_1: return &_bullet_1Clip;
        case AudioType::Bullet_2: return &_bullet_2Clip;
        case AudioType::Slingshot: return &_slingshotClip;
        case AudioType::Hammer: return &_hammerClip;
        case AudioType::Fire: return &_fireClip;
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
    Ref<AudioSource> source = _audioSourcePool->Get();
    if (!source) return nullptr;
    source->setClip(clip);
    source->Play();
    // A 3 second clip asked for 1 second ends after 1; with the default length it ends after 3.
    float seconds = std::min(length, clip->length());
    foundation::TimeManager::Add(seconds, [this, source, onComplete] {
        // Released before the callback, so a sound started from the callback can already reuse
        // this source.
        _audioSourcePool->Release(source);
        if (onComplete) onComplete();
    }, false, this);
    // The source stays the pool's: once the timer has fired it may be playing another request, so
    // callers must not hold on to it.
    return source.get();
}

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
}

}  // namespace Game
