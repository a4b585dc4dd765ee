#pragma once
// Plays clips on voices and renders them as one interleaved stereo stream at the output (device) rate.
//
// A voice is what an audio source plays its clip on: clip, settings, play state and a position in the
// clip's sample frames. One-shots play once on top of a voice, take its settings with their own volume
// scale, pause and stop with it, and free themselves at their end. Voices send into mixer groups (each
// with a volume and an optional parent group) and all through the master volume and a limiter.
// Every change of a voice's gain (volume, mute, group, ducking) glides over a few milliseconds rather than
// stepping, so that switching a sound off or turning the music down does not click; a voice that starts
// takes its gain at once, so attacks stay sharp.
//
// Control calls come from the main thread, Mix from the audio device's thread; one lock guards the state.
// Mix neither allocates nor frees: a finished one-shot keeps its clip until ReleaseFinished (main thread).
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLimiter.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int kNoGroup = -1;
    static constexpr int kMaxGroups = 32;
    static constexpr float kMaxPitch = 8.0f;
    static constexpr float kMaxVolumeScale = 8.0f;
    // Frames over which a gain change glides (about 5 ms at 48 kHz); the mix is rendered in runs this long.
    static constexpr int kRampFrames = 256;
    // How fast a ducked group goes down and comes back, in gain per second.
    static constexpr float kDuckAttackPerSecond = 1.0f / 0.06f;
    static constexpr float kDuckReleasePerSecond = 1.0f / 0.8f;

    // Stale handles (of destroyed voices) and empty ones are ignored by every call.
    struct Voice {
        uint32_t slot = 0;
        uint32_t generation = 0;  // 0: no voice
        explicit operator bool() const { return generation != 0; }
    };
    struct VoiceSettings {
        bool loop = false;
        bool mute = false;     // a muted voice goes on playing, silently
        float volume = 1.0f;   // 0..1
        float pitch = 1.0f;    // 0..kMaxPitch; changes speed and pitch together, 0 holds the position
        float pan = 0.0f;      // -1 (left) .. 1 (right)
        int group = kNoGroup;  // a mixer group, or straight to the master
    };

    explicit AudioMixer(int outputRate = 48000, int maxVoices = 256);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void SetOutputRate(int rate);
    int outputRate() const;

    // Mixer groups. A parent must exist already, so groups never form a cycle. kNoGroup when full.
    int CreateGroup(std::string name, int parent = kNoGroup);
    // No group, the master at full volume; voices sent to a group go straight to the master.
    void ResetGroups();
    int FindGroup(std::string_view name) const;
    std::string groupName(int group) const;
    void SetGroupVolume(int group, float volume);  // 0..1
    float groupVolume(int group) const;
    // Turns the group down to `gain` (0..1, on top of its volume) for `holdSeconds` of mixed audio, then
    // brings it back. Calls while ducked keep the deeper gain and the later end.
    void DuckGroup(int group, float gain, float holdSeconds);
    // The ducking gain the group is at now (1 when not ducked).
    float groupDuck(int group) const;
    void SetMasterVolume(float volume);  // 0..1
    float masterVolume() const;

    // Voices. An empty handle (with a warning) when every voice is taken.
    Voice CreateVoice();
    void DestroyVoice(Voice v);
    // Stops the voice's own playback and rewinds it; its one-shots play on.
    void SetClip(Voice v, std::shared_ptr<const AudioClip> clip);
    // Values out of range are brought into it (a non-finite number counts as its default).
    void Configure(Voice v, const VoiceSettings& s);
    VoiceSettings settings(Voice v) const;

    // From the current position when stopped (0 unless set); from the start when already playing or paused.
    // Without a clip nothing happens.
    void Play(Voice v);
    // Ends the voice's playback and its one-shots; rewinds to 0.
    void Stop(Voice v);
    // Holds the voice and its one-shots at their positions until UnPause, Play or Stop.
    void Pause(Voice v);
    void UnPause(Voice v);
    // Playing and not paused. A clip that does not loop stops at its end and rewinds to 0.
    bool IsPlaying(Voice v) const;
    bool IsPaused(Voice v) const;
    // In the clip's sample frames.
    int64_t position(Voice v) const;
    void SetPosition(Voice v, int64_t samples);  // kept inside the clip

    // Plays `clip` once over whatever the voice plays, at the voice's settings times `volumeScale`.
    void PlayOneShot(Voice owner, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    int oneShotCount(Voice owner) const;

    // Device thread: renders `frames` interleaved stereo frames into `out` (overwritten).
    void Mix(float* out, int frames);
    // Moves playback on by `frames` as Mix would, without producing sound (the null device).
    void Advance(int frames);
    // Samples that would have left the limiter's ceiling had it not turned the mix down.
    int64_t limitedSampleCount() const;
    // Main thread, once a frame: lets go of the clips of one-shots that have ended.
    void ReleaseFinished();

private:
    enum class Kind : uint8_t { Free, Source, OneShot };
    struct Slot {
        Kind kind = Kind::Free;
        uint32_t generation = 1;
        int owner = -1;  // one-shots: the slot of their voice
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        float volumeScale = 1.0f;
        double position = 0;  // in clip frames, fractional while resampling
        // The left and right gains of the last run, where the next one glides from; negative: none yet.
        float gainL = -1.0f, gainR = -1.0f;
        bool playing = false;
        bool paused = false;
    };
    struct Group {
        std::string name;
        int parent = kNoGroup;
        float volume = 1.0f;
        float duck = 1.0f;        // the ducking gain now
        float duckTarget = 1.0f;  // while held
        int64_t duckHold = 0;     // frames still held down
    };

    // Mixes into `out`, or only advances the voices when `out` is null.
    void Run(float* out, int frames);
    // One run of at most kRampFrames.
    void RunRamp(float* out, int frames);
    void MoveDucks(int frames);
    Slot* Find(Voice v);
    const Slot* Find(Voice v) const;
    int FreeSlot() const;
    void EndOneShots(int owner);
    // Adds the voice into `out`, its gain gliding from the last run's to `gain`; answers false when a clip
    // that does not loop has come to its end.
    bool Render(Slot& v, const VoiceSettings& s, bool loop, float gain, float* out, int frames) const;

    mutable std::mutex mutex_;
    // A one-shot has ended with its clip still held since the last ReleaseFinished (which then looks).
    bool oneShotEnded_ = false;
    int outputRate_;
    std::vector<Slot> slots_;
    std::array<Group, kMaxGroups> groups_;
    int groupCount_ = 0;
    float master_ = 1.0f;
    AudioLimiter limiter_;
    int64_t limited_ = 0;
};

}  // namespace engine
