#pragma once
// Plays audio clips on a voice of the process's mixer: one clip of its own (looping or not) and any
// number of one-shots on top. Disabling the source stops it; enabling it plays its clip again when
// playOnAwake is set. Settings apply at once, also while playing.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the current clip.
    void setClip(std::shared_ptr<AudioClip> c);
    bool loop() const { return settings_.loop; }
    void setLoop(bool on);
    float volume() const { return settings_.volume; }
    void setVolume(float v);
    float pitch() const { return settings_.pitch; }
    void setPitch(float p);
    bool mute() const { return settings_.mute; }
    void setMute(bool on);
    // Kept for the game's settings; the mixer has no 3D placement.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float b) { spatialBlend_ = b; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g);
    bool playOnAwake = true;

    // From the current position when stopped, from the start otherwise.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // One-shots still playing on this source.
    int oneShotCount() const;
    // Playback position in seconds of the clip.
    float time() const;
    void setTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    void Apply();

    AudioMixer::Voice voice_;
    AudioMixer::VoiceSettings settings_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float spatialBlend_ = 0;
};

}  // namespace engine
