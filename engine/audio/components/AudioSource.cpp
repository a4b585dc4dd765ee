/*
 * Drives one voice of the process's mixer for a component. The source keeps its own copy of the
 * settings, clip and group; setters change the copy and Apply sends the settings over as a whole,
 * while playback calls go straight to the voice. Every path to the mixer passes through Mixer(),
 * which gives none once the process is exiting, and the calls then do nothing or return zero or
 * false.
 */
#include "engine/audio/components/AudioSource.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
// Sources still alive when the process ends (static destruction) must not reach a mixer already gone.
bool g_mixerGone = false;
// The first call touches AudioSystem before registering the exit handler. Exit handlers and static
// destructors run in reverse order, so the flag is set before statics built by that touch are
// destroyed.
AudioMixer* Mixer() {
    static const bool hooked [[maybe_unused]] = [] {
        AudioSystem::inst();
        std::atexit([] { g_mixerGone = true; });
        return true;
    }();
    return g_mixerGone ? nullptr : &AudioSystem::inst().mixer();
}
}  // namespace

AudioSource::AudioSource() {
    if (AudioMixer* m = Mixer()) voice_ = m->CreateVoice();
}

AudioSource::~AudioSource() {
    if (AudioMixer* m = Mixer()) m->DestroyVoice(voice_);
}

// The group travels as its id, looked up again on each call. Settings are read back afterwards, so
// getters report the values the mixer really uses.
void AudioSource::Apply() {
    settings_.group = group_ ? group_->id() : AudioMixer::kNoGroup;
    AudioMixer* m = Mixer();
    if (!m || !voice_) return;
    m->Configure(voice_, settings_);
    settings_ = m->settings(voice_);  // as the mixer brought it into range
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    clip_ = std::move(c);
    if (AudioMixer* m = Mixer()) m->SetClip(voice_, clip_);
}

void AudioSource::setLoop(bool on) {
    settings_.loop = on;
    Apply();
}
void AudioSource::setVolume(float v) {
    settings_.volume = v;
    Apply();
}
void AudioSource::setPitch(float p) {
    settings_.pitch = p;
    Apply();
}
void AudioSource::setMute(bool on) {
    settings_.mute = on;
    Apply();
}
void AudioSource::setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) {
    group_ = std::move(g);
    Apply();
}

void AudioSource::Play() {
    if (AudioMixer* m = Mixer()) m->Play(voice_);
}
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    if (AudioMixer* m = Mixer()) m->PlayOneShot(voice_, c, volumeScale);
}
void AudioSource::Stop() {
    if (AudioMixer* m = Mixer()) m->Stop(voice_);
}
void AudioSource::Pause() {
    if (AudioMixer* m = Mixer()) m->Pause(voice_);
}
void AudioSource::UnPause() {
    if (AudioMixer* m = Mixer()) m->UnPause(voice_);
}

bool AudioSource::isPlaying() const {
    AudioMixer* m = Mixer();
    return m && m->IsPlaying(voice_);
}

int AudioSource::oneShotCount() const {
    AudioMixer* m = Mixer();
    return m ? m->oneShotCount(voice_) : 0;
}

float AudioSource::time() const {
    AudioMixer* m = Mixer();
    if (!m || !clip_) return 0;
    // Position counts the clip's frames: 24000 at 48000 Hz is 0.5 seconds. The division is done in
    // double because a float cannot hold large frame counts exactly.
    return static_cast<float>(static_cast<double>(m->position(voice_)) / clip_->frequency());
}

void AudioSource::setTime(float seconds) {
    AudioMixer* m = Mixer();
    // NaN and infinity are dropped because llround has no defined result for them.
    if (!m || !clip_ || !std::isfinite(seconds)) return;
    m->SetPosition(voice_,
                   static_cast<int64_t>(std::llround(static_cast<double>(seconds) * clip_->frequency())));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Serialize(Archive& a) {
    // Reading goes into a copy, so that setClip, which stops the playing clip, runs only when the
    // clip differs. A missing "clip" key leaves the copy equal and playback goes on.
    std::shared_ptr<AudioClip> c = clip_;
    a("clip", c);
    a("loop", settings_.loop);
    a("volume", settings_.volume);
    a("pitch", settings_.pitch);
    a("mute", settings_.mute);
    a("playOnAwake", playOnAwake);
    a("spatialBlend", spatialBlend_);
    a("outputAudioMixerGroup", group_);
    if (a.reading()) {
        if (c != clip_) setClip(c);
        // The fields above were written straight into settings_ and group_, so the voice hears of
        // them only here.
        Apply();
    }
}

}  // namespace engine
