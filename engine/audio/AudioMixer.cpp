/*
 * Turns a fixed table of voice slots into one stereo stream, resampling each clip to the output
 * rate. Control calls change slots and groups under the lock; Mix and Advance both go through Run,
 * which cuts the request into short runs. For each run RunRamp moves the ducking, works out the
 * group gains and has Render add or merely advance each playing voice; the limiter then works on
 * the finished sum. Handles carry a slot index and a generation, so a reused slot does not answer
 * to an old handle. One-shots borrow slots from the same table and read their owner's settings.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The finite check comes first because std::clamp would let a NaN through, and one NaN gain would
// spoil the whole sum. Infinity takes the fallback too: an infinite pitch becomes 1, not
// kMaxPitch.
float Bounded(float v, float lo, float hi, float fallback) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

// A stored sample at full scale ±1: 16-bit steps convert as the WAV reader converts them.
float Value(float s) {
    return s;
}
float Value(int16_t s) {
    return static_cast<float>(s) / 32768.0f;
}

// Linear interpolation between neighbouring frames; `next` is the frame after the last one (the first
// when looping, the last again otherwise). The gains start at gl, gr and move by dl, dr each frame.
template <bool Stereo, class Sample>
void RenderFrames(const Sample* d, int64_t n, bool loop, double pos, double step, float gl, float gr,
                  float dl, float dr, float* out, int frames) {
    for (int k = 0; k < frames; ++k) {
        // From the start of the run rather than by accumulation: muted and audible voices land alike.
        const double p = pos + step * k;
        // Rounding can bring p up to n on the last frame of a run; the bound keeps the read inside
        // the clip.
        const int64_t i = std::min(static_cast<int64_t>(p), n - 1);
        const int64_t j = i + 1 < n ? i + 1 : (loop ? 0 : i);
        const float t = static_cast<float>(p - static_cast<double>(i));
        const float kf = static_cast<float>(k);
        const float l0 = gl + dl * kf, r0 = gr + dr * kf;
        if constexpr (Stereo) {
            const float li = Value(d[2 * i]), ri = Value(d[2 * i + 1]);
            const float l = li + (Value(d[2 * j]) - li) * t;
            const float r = ri + (Value(d[2 * j + 1]) - ri) * t;
            out[2 * k] += l * l0;
            out[2 * k + 1] += r * r0;
        } else {
            const float mi = Value(d[i]);
            const float m = mi + (Value(d[j]) - mi) * t;
            out[2 * k] += m * l0;
            out[2 * k + 1] += m * r0;
        }
    }
}
}  // namespace

// limiter_ is built from outputRate_, which must therefore stay declared before it. slots_ keeps
// its size from here on, so slot indices in handles and in `owner` stay valid.
AudioMixer::AudioMixer(int outputRate, int maxVoices)
    : outputRate_(std::max(outputRate, 1)),
      slots_(static_cast<size_t>(std::max(maxVoices, 1))),
      limiter_(outputRate_) {}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    outputRate_ = std::max(rate, 1);
    // The limiter's release is a share per frame, so it has to follow the rate or its recovery
    // time would change.
    limiter_.SetSampleRate(outputRate_);
}

int AudioMixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

int AudioMixer::CreateGroup(std::string name, int parent) {
    std::lock_guard lock(mutex_);
    // Requiring an existing parent also gives it a lower index than its child, which RunRamp
    // relies on to work out all group gains in one pass.
    if (parent != kNoGroup && (parent < 0 || parent >= groupCount_)) {
        Log::Warning("audio mixer: group \"", name, "\" names an unknown parent group ", parent);
        return kNoGroup;
    }
    if (groupCount_ == kMaxGroups) {
        Log::Warning("audio mixer: no room for group \"", name, "\" (", kMaxGroups, " groups at most)");
        return kNoGroup;
    }
    groups_[groupCount_] = Group{std::move(name), parent, 1.0f};
    return groupCount_++;
}

void AudioMixer::ResetGroups() {
    std::lock_guard lock(mutex_);
    groups_ = {};
    groupCount_ = 0;
    master_ = 1.0f;
    // RunRamp indexes its gains by this number without a check, so no slot may keep the index of a
    // group that is gone.
    for (Slot& s : slots_) s.settings.group = kNoGroup;
}

int AudioMixer::FindGroup(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (int g = 0; g < groupCount_; ++g)
        if (groups_[g].name == name) return g;
    return kNoGroup;
}

std::string AudioMixer::groupName(int group) const {
    std::lock_guard lock(mutex_);
    return group >= 0 && group < groupCount_ ? groups_[group].name : std::string();
}

void AudioMixer::SetGroupVolume(int group, float volume) {
    std::lock_guard lock(mutex_);
    if (group >= 0 && group < groupCount_) groups_[group].volume = Bounded(volume, 0.0f, 1.0f, 1.0f);
}

float AudioMixer::groupVolume(int group) const {
    std::lock_guard lock(mutex_);
    return group >= 0 && group < groupCount_ ? groups_[group].volume : 0.0f;
}

void AudioMixer::DuckGroup(int group, float gain, float holdSeconds) {
    std::lock_guard lock(mutex_);
    if (group < 0 || group >= groupCount_) return;
    Group& g = groups_[group];
    const float seconds = Bounded(holdSeconds, 0.0f, 3600.0f, 0.0f);
    // The hold is counted in output frames, so it runs on mixed audio and not on the clock: 0.5 s
    // at 48000 Hz is 24000 frames.
    const int64_t hold = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * outputRate_));
    // Only a hold still running competes with the new gain. With 0.3 held for 24000 more frames, a
    // call for 0.5 over 12000 frames changes nothing; once the hold has run out, 0.5 replaces 0.3
    // even if the group is still rising.
    g.duckTarget = g.duckHold > 0 ? std::min(g.duckTarget, Bounded(gain, 0.0f, 1.0f, 1.0f))
                                  : Bounded(gain, 0.0f, 1.0f, 1.0f);
    g.duckHold = std::max(g.duckHold, hold);
}

float AudioMixer::groupDuck(int group) const {
    std::lock_guard lock(mutex_);
    return group >= 0 && group < groupCount_ ? groups_[group].duck : 1.0f;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Bounded(volume, 0.0f, 1.0f, 1.0f);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

// The caller holds the lock. Slots playing one-shots never match, whatever the handle says,
// because only Source slots are reachable from outside.
AudioMixer::Slot* AudioMixer::Find(Voice v) {
    if (!v || v.slot >= slots_.size()) return nullptr;
    Slot& s = slots_[v.slot];
    return s.kind == Kind::Source && s.generation == v.generation ? &s : nullptr;
}

const AudioMixer::Slot* AudioMixer::Find(Voice v) const {
    return const_cast<AudioMixer*>(this)->Find(v);
}

int AudioMixer::FreeSlot() const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].kind == Kind::Free) return static_cast<int>(i);
    return -1;
}

// The caller holds the lock. One-shots are given no handles, so their slots become free without a
// new generation.
void AudioMixer::EndOneShots(int owner) {
    for (Slot& s : slots_) {
        if (s.kind != Kind::OneShot || s.owner != owner) continue;
        s.kind = Kind::Free;
        s.clip.reset();
    }
}

AudioMixer::Voice AudioMixer::CreateVoice() {
    std::shared_ptr<const AudioClip> old;  // released after the lock
    std::lock_guard lock(mutex_);
    const int i = FreeSlot();
    if (i < 0) {
        Log::Warning("audio mixer: all ", slots_.size(), " voices are in use");
        return {};
    }
    Slot& s = slots_[i];
    // A free slot may still hold the clip of a finished one-shot; moving it out keeps the reset
    // below from destroying it under the lock.
    old = std::move(s.clip);
    // The generation survives the reset, otherwise handles from the slot's earlier voices would
    // match again.
    const uint32_t generation = s.generation;
    s = Slot{};
    s.kind = Kind::Source;
    s.generation = generation;
    return Voice{static_cast<uint32_t>(i), generation};
}

void AudioMixer::DestroyVoice(Voice v) {
    std::shared_ptr<const AudioClip> old;
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s) return;
    // One-shots know their owner only by slot number, so they must end before the slot is freed; a
    // later voice in it would otherwise inherit them.
    EndOneShots(static_cast<int>(v.slot));
    old = std::move(s->clip);
    s->kind = Kind::Free;
    s->playing = false;
    // This makes every handle to the voice stale. Zero marks an empty handle, so a wrapped counter
    // skips to 1.
    if (++s->generation == 0) s->generation = 1;
}

void AudioMixer::SetClip(Voice v, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s) return;
    s->clip.swap(clip);  // the previous clip goes with `clip`, after the lock
    s->playing = false;
    s->paused = false;
    s->position = 0;
}

void AudioMixer::Configure(Voice v, const VoiceSettings& in) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s) return;
    VoiceSettings& o = s->settings;
    o.loop = in.loop;
    o.mute = in.mute;
    o.volume = Bounded(in.volume, 0.0f, 1.0f, 1.0f);
    o.pitch = Bounded(in.pitch, 0.0f, kMaxPitch, 1.0f);
    o.pan = Bounded(in.pan, -1.0f, 1.0f, 0.0f);
    // An unknown group falls back to the master here, which lets RunRamp use the index unchecked.
    o.group = in.group >= 0 && in.group < groupCount_ ? in.group : kNoGroup;
}

AudioMixer::VoiceSettings AudioMixer::settings(Voice v) const {
    std::lock_guard lock(mutex_);
    const Slot* s = Find(v);
    return s ? s->settings : VoiceSettings{};
}

void AudioMixer::Play(Voice v) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s || !s->clip) return;
    // `playing` stays true during a pause, so a paused voice restarts from 0 as well. A stopped
    // voice keeps its position and forgets its old gains, so its first run starts at the target
    // gain instead of gliding there.
    if (s->playing)
        s->position = 0;
    else
        s->gainL = s->gainR = -1.0f;
    s->playing = true;
    s->paused = false;
}

void AudioMixer::Stop(Voice v) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s) return;
    EndOneShots(static_cast<int>(v.slot));
    s->playing = false;
    s->paused = false;
    s->position = 0;
}

void AudioMixer::Pause(Voice v) {
    std::lock_guard lock(mutex_);
    if (Slot* s = Find(v)) s->paused = true;
}

void AudioMixer::UnPause(Voice v) {
    std::lock_guard lock(mutex_);
    if (Slot* s = Find(v)) s->paused = false;
}

bool AudioMixer::IsPlaying(Voice v) const {
    std::lock_guard lock(mutex_);
    const Slot* s = Find(v);
    return s && s->playing && !s->paused;
}

bool AudioMixer::IsPaused(Voice v) const {
    std::lock_guard lock(mutex_);
    const Slot* s = Find(v);
    return s && s->paused;
}

int64_t AudioMixer::position(Voice v) const {
    std::lock_guard lock(mutex_);
    const Slot* s = Find(v);
    return s ? static_cast<int64_t>(s->position) : 0;
}

void AudioMixer::SetPosition(Voice v, int64_t samples) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(v);
    if (!s || !s->clip) return;
    // The limit is the last frame, not the end, so a seek alone doesn't finish the clip. An empty
    // clip gives 0.
    const int64_t last = std::max<int64_t>(s->clip->samples() - 1, 0);
    s->position = static_cast<double>(std::clamp<int64_t>(samples, 0, last));
}

void AudioMixer::PlayOneShot(Voice owner, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    std::shared_ptr<const AudioClip> old;
    std::lock_guard lock(mutex_);
    if (!clip || !Find(owner)) return;
    const int i = FreeSlot();
    if (i < 0) {
        Log::Warning("audio mixer: all ", slots_.size(), " voices are in use; one-shot \"", clip->name(),
                     "\" dropped");
        return;
    }
    Slot& s = slots_[i];
    old = std::move(s.clip);
    s.kind = Kind::OneShot;
    // The owner's settings are looked up through this index in every run, so later changes to the
    // owner also reach one-shots already playing.
    s.owner = static_cast<int>(owner.slot);
    s.clip = std::move(clip);
    s.volumeScale = Bounded(volumeScale, 0.0f, kMaxVolumeScale, 1.0f);
    s.position = 0;
    s.gainL = s.gainR = -1.0f;
    s.playing = true;
    s.paused = false;
}

int AudioMixer::oneShotCount(Voice owner) const {
    std::lock_guard lock(mutex_);
    if (!Find(owner)) return 0;
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [&](const Slot& s) {
        return s.kind == Kind::OneShot && s.owner == static_cast<int>(owner.slot);
    }));
}

bool AudioMixer::Render(Slot& v, const VoiceSettings& s, bool loop, float gain, float* out,
                        int frames) const {
    const AudioClip& clip = *v.clip;
    const int64_t n = clip.samples();
    // An empty clip counts as ended at once, looping or not; the fmod by its length below would
    // give NaN.
    if (n == 0) return false;
    const double end = static_cast<double>(n);
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output moves 0.91875
    // a frame.
    const double step = static_cast<double>(s.pitch) * clip.frequency() / outputRate_;
    // Panning only lowers the far side: pan 0 leaves both at full gain, pan 0.5 gives left 0.5 and
    // right 1.
    const float tl = gain * std::min(1.0f, 1.0f - s.pan);
    const float tr = gain * std::min(1.0f, 1.0f + s.pan);
    const float fromL = v.gainL < 0 ? tl : v.gainL, fromR = v.gainR < 0 ? tr : v.gainR;
    // The glide ends on the run's last frame.
    const float dl = (tl - fromL) / static_cast<float>(frames),
                dr = (tr - fromR) / static_cast<float>(frames);
    v.gainL = tl;
    v.gainR = tr;
    // The starting gains count too, so a voice just muted is still rendered for one run while it
    // glides to zero. Silent voices skip the rendering but move on below.
    const bool audible = out && (tl > 0.0f || tr > 0.0f || fromL > 0.0f || fromR > 0.0f);
    double pos = v.position;
    for (int done = 0; done < frames;) {
        if (pos >= end) {
            if (!loop) break;
            pos = std::fmod(pos, end);
        }
        int run = frames - done;
        // Stops the run at the clip's end. From 98 in a 100-frame clip at step 0.75, ceil(2.67)
        // gives 3 frames, at 98, 98.75 and 99.5, leaving pos at 100.25; a loop goes on from 0.25,
        // so no time is lost. Step 0 takes all the remaining frames at one position and avoids the
        // division. The minimum is taken in double because the quotient can exceed an int when the
        // step is tiny.
        if (step > 0) run = static_cast<int>(std::min<double>(run, std::ceil((end - pos) / step)));
        if (audible) {
            // Counting from 1 lands the glide on its target: in a run of 256 the last frame adds
            // dl 256 times.
            const float k = static_cast<float>(done + 1);
            const float gl = fromL + dl * k, gr = fromR + dr * k;
            auto render = [&](const auto* d) {
                if (clip.channels() == 2)
                    RenderFrames<true>(d, n, loop, pos, step, gl, gr, dl, dr, out + 2 * done, run);
                else
                    RenderFrames<false>(d, n, loop, pos, step, gl, gr, dl, dr, out + 2 * done, run);
            };
            if (clip.pcm16().empty())
                render(clip.floats().data());
            else
                render(clip.pcm16().data());
        }
        pos += step * run;
        done += run;
    }
    // Wrapping here leaves a looping voice below its end, so the return value is false only for
    // clips that don't loop.
    if (pos >= end && loop) pos = std::fmod(pos, end);
    v.position = pos;
    return pos < end;
}

void AudioMixer::Mix(float* out, int frames) {
    // Voices add into the buffer, so it has to start at zero.
    std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    Run(out, frames);
}

void AudioMixer::Advance(int frames) {
    Run(nullptr, frames);
}

void AudioMixer::Run(float* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    // 600 frames become runs of 256, 256 and 88; the glide in a short run is steeper but still
    // completes.
    for (int done = 0; done < frames; done += kRampFrames)
        RunRamp(out ? out + 2 * static_cast<size_t>(done) : nullptr, std::min(kRampFrames, frames - done));
    // Applied once to the whole sum. Advance produces no samples, so it leaves the limiter's gain
    // and the count alone.
    if (out) limited_ += limiter_.Process(out, frames);
}

void AudioMixer::MoveDucks(int frames) {
    const float seconds = static_cast<float>(frames) / static_cast<float>(outputRate_);
    for (int i = 0; i < groupCount_; ++i) {
        Group& g = groups_[i];
        // The hold includes the way down. At 48 kHz a full run lowers the gain by about 0.089, or
        // raises it by about 0.0067 on the way back.
        const float target = g.duckHold > 0 ? g.duckTarget : 1.0f;
        if (g.duck > target)
            g.duck = std::max(target, g.duck - kDuckAttackPerSecond * seconds);
        else
            g.duck = std::min(target, g.duck + kDuckReleasePerSecond * seconds);
        g.duckHold = std::max<int64_t>(g.duckHold - frames, 0);
    }
}

void AudioMixer::RunRamp(float* out, int frames) {
    MoveDucks(frames);
    std::array<float, kMaxGroups> groupGain;
    // Parents come before their children, so their entry is already filled: a group at 0.5 under a
    // parent at 0.8 gets 0.4.
    for (int g = 0; g < groupCount_; ++g)
        groupGain[g] = groups_[g].volume * groups_[g].duck *
                       (groups_[g].parent == kNoGroup ? 1.0f : groupGain[groups_[g].parent]);
    for (Slot& v : slots_) {
        if (v.kind == Kind::Free || !v.playing || !v.clip) continue;
        const bool oneShot = v.kind == Kind::OneShot;
        // The owner's slot is still a live voice here, because DestroyVoice ends its one-shots
        // first.
        const Slot& control = oneShot ? slots_[v.owner] : v;
        // Skipped before Render, so position and last gains stay as they were and playback resumes
        // from both.
        if (control.paused) continue;
        const VoiceSettings& s = control.settings;
        const float gain =
            s.mute ? 0.0f
                   : s.volume * v.volumeScale * master_ * (s.group == kNoGroup ? 1.0f : groupGain[s.group]);
        if (Render(v, s, !oneShot && s.loop, gain, out, frames)) continue;
        // At its end. The clip stays referenced: freeing it here could take the allocator's lock.
        v.playing = false;
        v.position = 0;
        if (oneShot) {
            v.kind = Kind::Free;
            oneShotEnded_ = true;
        }
    }
}

int64_t AudioMixer::limitedSampleCount() const {
    std::lock_guard lock(mutex_);
    return limited_;
}

void AudioMixer::ReleaseFinished() {
    std::lock_guard lock(mutex_);
    // Saves walking all the slots on frames where nothing ended. A slot reused since then is no
    // longer Free and keeps its new clip.
    if (!oneShotEnded_) return;
    oneShotEnded_ = false;
    for (Slot& s : slots_)
        if (s.kind == Kind::Free && s.clip) s.clip.reset();
}

}  // namespace engine
