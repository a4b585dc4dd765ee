#pragma once
// The music and sound-effect player of the UI and the app: two sources on the persistent object
// "Sound", with the music, effects and vibration switches kept in the preferences ("music_mute",
// "sfx_mute", "vibrate": 1 = muted / vibration off).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundation/core/SingletonBase.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace engine

namespace foundation {

class SoundTool : public SingletonBase<SoundTool> {
    friend class SingletonBase<SoundTool>;

public:
    static constexpr const char* PREFS_KEY_SFX_MUTE = "sfx_mute";
    static constexpr const char* PREFS_KEY_MUSIC_MUTE = "music_mute";
    static constexpr const char* PREFS_KEY_VIBRATE_MUTE = "vibrate";

    bool musicMute() const { return musicMute_; }
    bool sfxMute() const { return sfxMute_; }
    bool vibrateMute() const { return vibrateMute_; }
    std::shared_ptr<engine::AudioMixerGroup> musicMixer();
    void setMusicMixer(std::shared_ptr<engine::AudioMixerGroup> g);
    std::shared_ptr<engine::AudioMixerGroup> sfxMixer();
    void setSfxMixer(std::shared_ptr<engine::AudioMixerGroup> g);
    // The music's pitch.
    void setTimeScale(float scale);
    void setSpatialBlend(float blend);

    void PlaySoundEffect(const std::string& path, bool loop);
    void PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& audioClip, bool loop);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& audioClip, float volumeScale);
    // Loads over frames and loops the clip on the effects source (muted or not).
    engine::AudioSource* LoopSound(const std::string& path);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip);
    void StopSoundEffect();
    void CloseSound();
    bool SoundPlaying();

    void PlayBGM(const std::string& path, float volume, bool isAysnc);
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& audioClip, float volume);
    // Turns the music's mixer group down to `gain` for `holdSeconds` under a loud effect (no group: nothing).
    void DuckMusic(float gain, float holdSeconds);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();

    void SetSfxMute(bool mute);
    void SetMusicMute(bool mute);
    void SetVibrateMute(bool mute);
    void SwitchSfxMute() { SetSfxMute(!sfxMute_); }
    void SwitchMusicMute() { SetMusicMute(!musicMute_); }
    void SwitchVibrateMute() { SetVibrateMute(!vibrateMute_); }
    // Flips each switch on its own.
    void SwitchMute();
    bool IsMute() const { return musicMute_ && sfxMute_; }

    // The id is a hash of the path; loading a path again replaces its clip.
    int LoadSound(const std::string& soundName, int audioFormat = 0);
    void UnloadSound(int soundId);
    void PlaySound(int soundId);
    void PlaySound(int soundId, float volume);
    // Plays at the mean of the two volumes; the other arguments have no effect.
    void PlaySound(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate);

    engine::AudioSource* musicSource();
    engine::AudioSource* sfxSource();

private:
    SoundTool();
    // The object "Sound" and its sources, made again should something have destroyed them.
    void EnsureSources();

    engine::Ref<engine::GameObject> _soundGo;
    engine::Ref<engine::AudioSource> _asMusic;
    engine::Ref<engine::AudioSource> _asSfx;
    bool musicMute_ = false;
    bool sfxMute_ = false;
    bool vibrateMute_ = false;
    std::shared_ptr<engine::AudioMixerGroup> musicGroup_, sfxGroup_;
    std::map<int, std::shared_ptr<engine::AudioClip>> audioDic;
};

}  // namespace foundation
