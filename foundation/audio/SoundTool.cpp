/*
 * Drives one source for music and one for effects, and keeps the mute switches in step between
 * member, source and preferences. Methods reach the sources through musicSource and sfxSource,
 * which first rebuild the "Sound" object if it is gone. The effects source is shared: looping
 * sounds and PlaySound with a clip take over its clip slot, while one-shots play beside it. Sounds
 * loaded by id are held in audioDic until unloaded.
 */
#include "foundation/audio/SoundTool.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/audio/ZefAudioSourceProbe.h"

namespace foundation {

using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;

// The sources come first because the setters act on them. Each setter also writes its value back
// to the preferences; only a stored 1 means muted, and a missing key reads as 0.
SoundTool::SoundTool() {
    EnsureSources();
    sfxMute_ = PlayerPrefs::GetInt(PREFS_KEY_SFX_MUTE, 0) == 1;
    SetSfxMute(sfxMute_);
    musicMute_ = PlayerPrefs::GetInt(PREFS_KEY_MUSIC_MUTE, 0) == 1;
    SetMusicMute(musicMute_);
    vibrateMute_ = PlayerPrefs::GetInt(PREFS_KEY_VIBRATE_MUTE, 0) == 1;
}

// If either source is missing, the whole object is replaced, and the old one is destroyed so that
// two never play. Mute and mixer group are restored from members; clip, volume, loop and pitch
// start afresh.
void SoundTool::EnsureSources() {
    if (_soundGo && _asMusic && _asSfx) return;
    if (_soundGo) engine::Destroy(_soundGo.get());
    auto* go = engine::GameObject::Create("Sound");
    engine::DontDestroyOnLoad(go);
    _soundGo = go;
    _asMusic = go->AddComponent<AudioSource>();
    _asSfx = go->AddComponent<AudioSource>();
    _asMusic->playOnAwake = false;
    _asSfx->playOnAwake = false;
    _asMusic->setMute(musicMute_);
    _asSfx->setMute(sfxMute_);
    _asMusic->setOutputAudioMixerGroup(musicGroup_);
    _asSfx->setOutputAudioMixerGroup(sfxGroup_);
}

// Fetch the source for each use instead of keeping the pointer, since EnsureSources may replace
// it.
AudioSource* SoundTool::musicSource() {
    EnsureSources();
    return _asMusic.get();
}

AudioSource* SoundTool::sfxSource() {
    EnsureSources();
    return _asSfx.get();
}

std::shared_ptr<engine::AudioMixerGroup> SoundTool::musicMixer() {
    return musicSource()->outputAudioMixerGroup();
}
void SoundTool::setMusicMixer(std::shared_ptr<engine::AudioMixerGroup> g) {
    // Remembered here so that a rebuilt source gets the same group.
    musicGroup_ = g;
    musicSource()->setOutputAudioMixerGroup(std::move(g));
}
std::shared_ptr<engine::AudioMixerGroup> SoundTool::sfxMixer() {
    return sfxSource()->outputAudioMixerGroup();
}
void SoundTool::setSfxMixer(std::shared_ptr<engine::AudioMixerGroup> g) {
    sfxGroup_ = g;
    sfxSource()->setOutputAudioMixerGroup(std::move(g));
}
void SoundTool::setTimeScale(float scale) {
    musicSource()->setPitch(scale);
}
void SoundTool::setSpatialBlend(float blend) {
    musicSource()->setSpatialBlend(blend);
}

// The switch is tested before loading, to spare the load, and again in the clip overload, since it
// may have changed by the time the clip arrives.
void SoundTool::PlaySoundEffect(const std::string& path, bool loop) {
    if (sfxMute_) return;
    AssetManager::LoadResource<AudioClip>(
        path, [this, loop](std::shared_ptr<AudioClip> c) { PlaySoundEffect(c, loop); }, false);
}

void SoundTool::PlaySoundEffect(const std::shared_ptr<AudioClip>& audioClip, bool loop) {
    if (sfxMute_ || !audioClip) return;
    AudioSource* s = sfxSource();
    if (!loop) {
        s->PlayOneShot(audioClip, 1.0f);
        return;
    }
    s->setClip(audioClip);
    s->setLoop(true);
    s->Play();
}

void SoundTool::PlayOneShot(const std::shared_ptr<AudioClip>& audioClip, float volumeScale) {
    if (sfxMute_) return;
    sfxSource()->PlayOneShot(audioClip, volumeScale);
}

// Returns the source at once, possibly before the clip is set on it. The callback fetches the
// source again because it may have been rebuilt during the load.
AudioSource* SoundTool::LoopSound(const std::string& path) {
    AssetManager::LoadResource<AudioClip>(
        path,
        [this](std::shared_ptr<AudioClip> c) {
            if (!c) return;
            AudioSource* s = sfxSource();
            s->setClip(c);
            s->setLoop(true);
            s->Play();
        },
        true);
    return sfxSource();
}

// Leaves the loop flag as it was: after LoopSound this clip repeats too, unless CloseSound has
// cleared the flag. StopSoundEffect does not clear it.
void SoundTool::PlaySound(const std::shared_ptr<AudioClip>& audioClip) {
    if (!audioClip) return;
    AudioSource* s = sfxSource();
    s->setClip(audioClip);
    s->Play();
}

void SoundTool::StopSoundEffect() {
    sfxSource()->Stop();
}

void SoundTool::CloseSound() {
    AudioSource* s = sfxSource();
    s->setLoop(false);
    s->Stop();
}

bool SoundTool::SoundPlaying() {
    return sfxSource()->isPlaying();
}

void SoundTool::PlayBGM(const std::string& path, float volume, bool isAysnc) {
    AssetManager::LoadResource<AudioClip>(
        path,
        [this, volume](std::shared_ptr<AudioClip> c) {
            if (c) PlayBGM(c, volume);
        },
        isAysnc);
}

// Starts even while music is muted, so that turning the switch on lets the running track be heard.
// A null clip leaves the current music playing.
void SoundTool::PlayBGM(const std::shared_ptr<AudioClip>& audioClip, float volume) {
    if (!audioClip) return;
    AudioSource* s = musicSource();
    s->Stop();
    s->setClip(audioClip);
    s->setLoop(true);
    s->setVolume(volume);
    s->Play();
}

// Works on the mixer group, so the volume set by PlayBGM stays untouched.
void SoundTool::DuckMusic(float gain, float holdSeconds) {
    if (const auto& group = musicSource()->outputAudioMixerGroup()) group->Duck(gain, holdSeconds);
}

void SoundTool::StopBGM() {
    musicSource()->Stop();
}
void SoundTool::PauseBGM() {
    musicSource()->Pause();
}
void SoundTool::UnPauseBGM() {
    musicSource()->UnPause();
}

// Mutes the source without stopping it, so a loop runs on silently and is heard again once the
// switch is turned back.
void SoundTool::SetSfxMute(bool mute) {
    sfxMute_ = mute;
    sfxSource()->setMute(mute);
    PlayerPrefs::SetInt(PREFS_KEY_SFX_MUTE, mute ? 1 : 0);
}

void SoundTool::SetMusicMute(bool mute) {
    musicMute_ = mute;
    musicSource()->setMute(mute);
    ZefAudioSourceProbe::UpdateMute(mute);
    PlayerPrefs::SetInt(PREFS_KEY_MUSIC_MUTE, mute ? 1 : 0);
}

void SoundTool::SetVibrateMute(bool mute) {
    vibrateMute_ = mute;
    PlayerPrefs::SetInt(PREFS_KEY_VIBRATE_MUTE, mute ? 1 : 0);
}

// Example: music muted and effects on becomes music on and effects muted.
void SoundTool::SwitchMute() {
    SwitchSfxMute();
    SwitchMusicMute();
}

namespace {
// The same id for the same path in every run (FNV-1a).
int PathHash(const std::string& s) {
    uint32_t h = 2166136261u;
    // The unsigned type makes the product wrap at 32 bits, and unsigned char keeps bytes above 127
    // from being sign-extended. The resulting id may be negative.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}
}  // namespace

int SoundTool::LoadSound(const std::string& soundName, int) {
    int id = PathHash(soundName);
    AssetManager::LoadResource<AudioClip>(
        soundName, [this, id](std::shared_ptr<AudioClip> c) { audioDic[id] = c; }, false);
    return id;
}

void SoundTool::UnloadSound(int soundId) {
    audioDic.erase(soundId);
}

void SoundTool::PlaySound(int soundId) {
    PlaySound(soundId, 1.0f);
}

// An unknown or unloaded id does nothing. The switch is not tested here; silence comes from the
// mute on the source.
void SoundTool::PlaySound(int soundId, float volume) {
    auto it = audioDic.find(soundId);
    if (it == audioDic.end()) return;
    sfxSource()->PlayOneShot(it->second, volume);
}

// Example: left 1.0 and right 0.5 play at 0.75.
void SoundTool::PlaySound(int soundId, float leftVolume, float rightVolume, int, int, float) {
    PlaySound(soundId, (leftVolume + rightVolume) / 2);
}

}  // namespace foundation
