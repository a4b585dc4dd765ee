/*
 * Decides by distance from a listener whether an audio source runs. Start looks up the listener
 * and the source and forces a first decision; LateUpdate then acts only when the answer changes,
 * and _begin carries the playback position from one switch-off to the next switch-on. A list
 * shared by the probes lets one static call mute them.
 */
#include "foundation/audio/ZefAudioSourceProbe.h"

#include <algorithm>

#include "engine/audio/components/AudioSource.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "foundation/audio/SoundTool.h"

namespace foundation {

ENGINE_REGISTER_COMPONENT(ZefAudioSourceProbe);

void ZefAudioSourceProbe::UpdateMute(bool isMute) {
    for (ZefAudioSourceProbe* p : _lstProbe)
        if (p->_audioSource) p->_audioSource->setMute(isMute);
}

// The list holds raw pointers, so OnDestroy has to take this one out again.
void ZefAudioSourceProbe::Awake() {
    if (std::find(_lstProbe.begin(), _lstProbe.end(), this) == _lstProbe.end()) _lstProbe.push_back(this);
}

void ZefAudioSourceProbe::OnDestroy() {
    std::erase(_lstProbe, this);
}

bool ZefAudioSourceProbe::isMute() {
    return SoundTool::inst().musicMute();
}

engine::Transform* ZefAudioSourceProbe::FetchListener() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform() : nullptr;
}

void ZefAudioSourceProbe::Start() {
    _tfListener = FetchListener();
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) {
        if (std::shared_ptr<engine::AudioClip> clip = FetchClip()) _audioSource->setClip(std::move(clip));
        // UpdateMute skips a probe that has no source yet, so an earlier mute is picked up here.
        if (isMute()) _audioSource->setMute(true);
    }
    // Forced because _isAudioActive starts false: a source that begins out of range would
    // otherwise not be switched off.
    CheckRange(true);
}

void ZefAudioSourceProbe::LateUpdate() {
    CheckRange(false);
}

void ZefAudioSourceProbe::CheckRange(bool force) {
    if (!_tfListener || !_audioSource) return;
    engine::Vector3 d = _tfListener->position() - transform()->position();
    // Comparing squares needs no root: at the default 10, an offset of (6, 8, 0) gives 100, which
    // is not below 100, so it is out of range.
    bool inRange = engine::Vector3::Dot(d, d) < _minActiveDistance * _minActiveDistance;
    if (inRange != _isAudioActive || force) {
        _isAudioActive = inRange;
        Switch(inRange);
    }
}

void ZefAudioSourceProbe::Switch(bool on) {
    engine::AudioSource* s = _audioSource.get();
    if (on) {
        s->setEnabled(true);
        s->setTime(_begin);
        // A source that plays on enable is already going, now from where it stopped.
        if (!_silenceOnActive && !s->isPlaying()) s->Play();
    } else {
        _begin = s->time();
        s->Stop();
        s->setEnabled(false);
    }
}

void ZefAudioSourceProbe::Serialize(engine::Archive& a) {
    a("_minActiveDistance", _minActiveDistance);
    a("_silenceOnActive", _silenceOnActive);
}

}  // namespace foundation
