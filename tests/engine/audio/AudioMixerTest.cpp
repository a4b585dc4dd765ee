/*
 * Mixes clips of constant or simple known values, so that each expected output sample can be
 * worked out by hand from volumes, groups, pan and pitch. Tests either render frames directly with
 * Mix or let a NullAudioDevice turn seconds into frames. Time moves only through those calls,
 * which makes positions and ends repeatable. Most tests share the fixture's 48000 Hz mixer, on
 * which a 48000 Hz clip at pitch 1 moves one clip frame per output frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

// The length is in frames, so a stereo clip gets twice as many values.
std::shared_ptr<const AudioClip> Constant(float value, int64_t frames, int rate = 48000, int channels = 1) {
    return AudioClip::Create("constant", channels, rate,
                             std::vector<float>(static_cast<size_t>(frames * channels), value));
}

class AudioMixerTest : public testing::Test {
protected:
    // The mix of `frames` frames, interleaved stereo.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        mixer_.Mix(out.data(), frames);
        return out;
    }
    // The order matters: Play does nothing without a clip, and setting a clip stops and rewinds
    // the voice. Configuring before Play lets the voice start at its gain without a ramp.
    AudioMixer::Voice PlayingVoice(std::shared_ptr<const AudioClip> clip, AudioMixer::VoiceSettings s = {}) {
        AudioMixer::Voice v = mixer_.CreateVoice();
        mixer_.SetClip(v, std::move(clip));
        mixer_.Configure(v, s);
        mixer_.Play(v);
        return v;
    }

    AudioMixer mixer_{48000};
};

// Through the null device, as a headless run plays: (clip rate, device rate, pitch) → seconds until it ends.
struct Duration {
    int clipRate;
    int deviceRate;
    float pitch;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in place of
// its raw bytes.
void PrintTo(const Duration& d, std::ostream* os) {
    *os << d.clipRate << " Hz clip, " << d.deviceRate << " Hz device, pitch " << d.pitch;
}

class AudioMixerDuration : public AudioMixerTest, public testing::WithParamInterface<Duration> {};

TEST_P(AudioMixerDuration, AClipThatDoesNotLoopPlaysForItsLengthOverPitchAndStops) {
    const Duration d = GetParam();
    NullAudioDevice device(mixer_, d.deviceRate);
    auto clip = Constant(0.1f, d.clipRate / 2, d.clipRate);  // half a second
    AudioMixer::Voice v = PlayingVoice(clip, {.pitch = d.pitch});
    // Pitch divides the playing time: the half-second clip lasts 0.25 s at pitch 2 and 1 s at
    // pitch 0.5, whatever the two rates are.
    const double seconds = 0.5 / d.pitch;
    device.Advance(seconds / 2);
    EXPECT_TRUE(mixer_.IsPlaying(v));
    // Positions count clip frames, not output frames, so half the time is half the clip's own
    // length. One frame of slack allows for rounding between the rates.
    EXPECT_NEAR(static_cast<double>(mixer_.position(v)), static_cast<double>(clip->samples()) / 2.0, 1.0);
    // This stops 1 ms short of the end and the next step goes 1 ms past it, which pins the end to
    // within a millisecond on either side.
    device.Advance(seconds / 2 - 0.001);
    EXPECT_TRUE(mixer_.IsPlaying(v));
    device.Advance(0.002);
    EXPECT_FALSE(mixer_.IsPlaying(v));
    // A clip that ends by itself leaves its voice rewound, so the next Play starts from the
    // beginning.
    EXPECT_EQ(mixer_.position(v), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioMixerDuration,
                         testing::Values(Duration{48000, 48000, 1.0f}, Duration{44100, 48000, 1.0f},
                                         Duration{22050, 48000, 1.0f}, Duration{44100, 44100, 1.0f},
                                         Duration{44100, 48000, 2.0f}, Duration{44100, 48000, 0.5f}));

TEST_F(AudioMixerTest, ALoopingClipKeepsGoingAndWrapsItsPosition) {
    NullAudioDevice device(mixer_);
    auto clip = Constant(0.1f, 44100 / 4, 44100);  // a quarter of a second
    AudioMixer::Voice v = PlayingVoice(clip, {.loop = true});
    for (int frame = 0; frame < 60; ++frame) device.Advance(1.0 / 60.0);  // one second: four rounds
    device.Advance(0.1);
    EXPECT_TRUE(mixer_.IsPlaying(v));
    // The four full rounds cancel out, leaving 0.1 s of the clip, or 4410 frames. The tolerance
    // absorbs rounding over the many small steps.
    EXPECT_NEAR(static_cast<double>(mixer_.position(v)), 0.1 * 44100, 2.0);
}

TEST_F(AudioMixerTest, ResamplesLinearly) {
    // A ramp at half the output rate: every other output frame falls between two clip frames.
    auto clip = AudioClip::Create("ramp", 1, 24000, {0.0f, 0.2f, 0.4f, 0.6f});
    PlayingVoice(clip);
    std::vector<float> out = Render(6);
    // Output frame i reads clip position i / 2. Frame 3 reads 1.5, midway between 0.2 and 0.4,
    // which gives 0.3.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << i;
        EXPECT_NEAR(out[2 * i + 1], expected[i], 1e-6f) << i;
    }
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSidesAndPanMovesMonoClips) {
    PlayingVoice(AudioClip::Create("lr", 2, 48000, {0.5f, -0.25f, 0.5f, -0.25f}));
    std::vector<float> out = Render(2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);

    AudioMixer mono{48000};
    AudioMixer::Voice v = mono.CreateVoice();
    mono.SetClip(v, Constant(0.5f, 8));
    // Full left keeps the clip's value on the left unboosted and silences the right.
    mono.Configure(v, {.pan = -1.0f});
    mono.Play(v);
    float frame[2];
    mono.Mix(frame, 1);
    EXPECT_FLOAT_EQ(frame[0], 0.5f);
    EXPECT_FLOAT_EQ(frame[1], 0.0f);
}

TEST_F(AudioMixerTest, GroupVolumesMultiplyUpTheParentsAndTheMaster) {
    const int music = mixer_.CreateGroup("Music");
    const int quiet = mixer_.CreateGroup("Quiet", music);
    mixer_.SetGroupVolume(music, 0.5f);
    mixer_.SetGroupVolume(quiet, 0.5f);
    mixer_.SetMasterVolume(0.5f);
    EXPECT_EQ(mixer_.FindGroup("Quiet"), quiet);
    EXPECT_EQ(mixer_.groupName(music), "Music");
    // The path is voice, Quiet, Music, master, each at a half: 0.8 × 0.0625 = 0.05.
    PlayingVoice(Constant(0.8f, 100), {.volume = 0.5f, .group = quiet});
    EXPECT_FLOAT_EQ(Render(1)[0], 0.8f * 0.5f * 0.5f * 0.5f * 0.5f);
}

TEST_F(AudioMixerTest, GroupsNeedAKnownParentAndHaveRoomForAFixedNumber) {
    // No group exists yet, so parent 3 is unknown. The refused call must not use up a place, or
    // the loop below could not create kMaxGroups groups.
    EXPECT_EQ(mixer_.CreateGroup("Orphan", 3), AudioMixer::kNoGroup);
    for (int i = 0; i < AudioMixer::kMaxGroups; ++i)
        EXPECT_NE(mixer_.CreateGroup("G" + std::to_string(i)), AudioMixer::kNoGroup);
    EXPECT_EQ(mixer_.CreateGroup("One too many"), AudioMixer::kNoGroup);
}

TEST_F(AudioMixerTest, AMutedVoiceIsSilentButMovesOnLikeAnAudibleOne) {
    auto clip = Constant(0.5f, 48000);
    AudioMixer::Voice muted = PlayingVoice(clip, {.mute = true});
    std::vector<float> out = Render(1000);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    // Muting affects the gain alone. The position moves on by all 1000 frames, so unmuting joins
    // the clip where it would have been.
    EXPECT_EQ(mixer_.position(muted), 1000);

    mixer_.Configure(muted, {.mute = false});
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, AGainChangeGlidesOverARampWhileAStartTakesItsGainAtOnce) {
    AudioMixer::Voice v = PlayingVoice(Constant(0.5f, 48000));
    std::vector<float> out = Render(AudioMixer::kRampFrames);
    EXPECT_FLOAT_EQ(out[0], 0.5f);  // no fade-in: an attack stays sharp
    mixer_.Configure(v, {.mute = true});
    out = Render(AudioMixer::kRampFrames + 10);
    for (int k = 1; k < AudioMixer::kRampFrames; ++k) {
        ASSERT_LT(out[2 * k], out[2 * (k - 1)]) << "frame " << k;  // down step by step, no jump
    }
    EXPECT_LT(out[0], 0.5f);
    // The first step down must take less than 0.01 off the level; a larger one could be heard as a
    // click.
    EXPECT_GT(out[0], 0.49f);
    // The ramp arrives at exactly 0 on its last frame and stays there.
    EXPECT_EQ(out[2 * (AudioMixer::kRampFrames - 1)], 0.0f);
    EXPECT_EQ(out[2 * (AudioMixer::kRampFrames + 5)], 0.0f);
}

TEST_F(AudioMixerTest, ADuckedGroupGoesDownHoldsAndComesBackAndOnlyIt) {
    const int music = mixer_.CreateGroup("Music");
    const int tune = mixer_.CreateGroup("Tune", music);  // under the ducked group: ducked with it
    const int sfx = mixer_.CreateGroup("Sfx");
    mixer_.SetGroupVolume(music, 0.5f);
    // Four seconds outlast the roughly 2.2 s rendered below, so no voice ends and changes the
    // level halfway.
    PlayingVoice(Constant(0.2f, 48000 * 4), {.group = tune});
    AudioMixer::Voice effect = PlayingVoice(Constant(0.1f, 48000 * 4), {.group = sfx});
    const auto level = [&] { return Render(1)[0]; };
    mixer_.DuckGroup(music, 0.25f, 0.5f);
    Render(4800);  // 0.1 s: past the attack
    EXPECT_FLOAT_EQ(mixer_.groupDuck(music), 0.25f);
    // The tune gives 0.2 × 0.5 × 0.25 = 0.025 and the unducked effect adds its full 0.1, making
    // 0.125.
    EXPECT_NEAR(level(), 0.2f * 0.5f * 0.25f + 0.1f, 1e-6);
    EXPECT_EQ(mixer_.groupDuck(sfx), 1.0f);
    // A lighter duck while held keeps the deeper gain and the later end.
    mixer_.DuckGroup(music, 0.8f, 0.9f);
    // 0.8 s after the second call the first duck's 0.5 s hold is over, but the second's 0.9 s is
    // not, so the group is still held, at the deeper 0.25.
    Render(48000 * 8 / 10);
    EXPECT_FLOAT_EQ(mixer_.groupDuck(music), 0.25f);
    Render(48000 * 2 / 10);  // 1 s after the second call: coming back
    const float rising = mixer_.groupDuck(music);
    EXPECT_GT(rising, 0.25f);
    EXPECT_LT(rising, 1.0f);
    Render(48000);
    EXPECT_EQ(mixer_.groupDuck(music), 1.0f);
    EXPECT_NEAR(level(), 0.2f * 0.5f + 0.1f, 1e-6);
    mixer_.Stop(effect);
    // The check comes 0.1 s into a 1 s hold, so a gain wrongly applied would still be in force and
    // would show.
    mixer_.DuckGroup(music, NAN, 1.0f);  // a broken gain means no ducking
    Render(4800);
    EXPECT_EQ(mixer_.groupDuck(music), 1.0f);
    mixer_.DuckGroup(99, 0.1f, 1.0f);  // an unknown group: nothing
}

TEST_F(AudioMixerTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    NullAudioDevice device(mixer_);
    AudioMixer::Voice v = PlayingVoice(Constant(0.1f, 48000));
    device.Advance(0.25);
    mixer_.Pause(v);
    const int64_t held = mixer_.position(v);
    // A quarter of a second at 48000 Hz is 12000 frames.
    EXPECT_EQ(held, 12000);
    device.Advance(0.5);
    EXPECT_FALSE(mixer_.IsPlaying(v));
    EXPECT_TRUE(mixer_.IsPaused(v));
    EXPECT_EQ(mixer_.position(v), held);
    mixer_.UnPause(v);
    device.Advance(0.25);
    EXPECT_TRUE(mixer_.IsPlaying(v));
    // Two quarter seconds of playing give 24000 frames; the half second spent paused adds nothing.
    EXPECT_EQ(mixer_.position(v), 24000);
}

TEST_F(AudioMixerTest, PlayStartsFromASetPositionWhenStoppedAndFromTheStartWhenPlaying) {
    AudioMixer::Voice v = mixer_.CreateVoice();
    mixer_.SetClip(v, Constant(0.1f, 48000));
    // The position is set after the clip, because setting a clip rewinds the voice.
    mixer_.SetPosition(v, 30000);
    mixer_.Play(v);
    Render(100);
    EXPECT_EQ(mixer_.position(v), 30100);
    // Play on a voice that is already playing starts it over, while on the stopped voice above it
    // kept the chosen position.
    mixer_.Play(v);
    EXPECT_EQ(mixer_.position(v), 0);
    // A position past the end is brought back to the last frame, 47999 of 48000.
    mixer_.SetPosition(v, 1 << 30);
    EXPECT_EQ(mixer_.position(v), 47999);
}

TEST_F(AudioMixerTest, StopAndANewClipRewind) {
    AudioMixer::Voice v = PlayingVoice(Constant(0.1f, 48000));
    Render(500);
    mixer_.Stop(v);
    EXPECT_FALSE(mixer_.IsPlaying(v));
    EXPECT_EQ(mixer_.position(v), 0);
    mixer_.Play(v);
    Render(500);
    // Replacing the clip of a playing voice stops it as well as rewinding it, so the new clip
    // waits for its own Play.
    mixer_.SetClip(v, Constant(0.2f, 100));
    EXPECT_FALSE(mixer_.IsPlaying(v));
    EXPECT_EQ(mixer_.position(v), 0);
}

TEST_F(AudioMixerTest, APlayWithoutAClipDoesNothing) {
    AudioMixer::Voice v = mixer_.CreateVoice();
    mixer_.Play(v);
    EXPECT_FALSE(mixer_.IsPlaying(v));
}

TEST_F(AudioMixerTest, OneShotsPlayOnTopAtTheirScaleAndEndOnTheirOwn) {
    AudioMixer::Voice v = PlayingVoice(Constant(0.1f, 48000), {.volume = 0.5f});
    mixer_.PlayOneShot(v, Constant(0.4f, 100), 0.5f);
    mixer_.PlayOneShot(v, Constant(0.4f, 200));
    EXPECT_EQ(mixer_.oneShotCount(v), 2);
    // The voice's volume covers its one-shots too, and each has its own scale on top: 0.5 × (0.1 +
    // 0.2 + 0.4) = 0.35.
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f * (0.1f + 0.4f * 0.5f + 0.4f));
    // That makes 150 frames: the 100-frame shot has ended and the 200-frame one has not.
    Render(149);
    EXPECT_EQ(mixer_.oneShotCount(v), 1);
    Render(100);
    EXPECT_EQ(mixer_.oneShotCount(v), 0);
    EXPECT_TRUE(mixer_.IsPlaying(v));
}

TEST_F(AudioMixerTest, OneShotsPauseAndStopWithTheirVoice) {
    AudioMixer::Voice v = mixer_.CreateVoice();  // no clip of its own, as an effects source
    mixer_.PlayOneShot(v, Constant(0.4f, 100));
    mixer_.PlayOneShot(v, Constant(0.4f, 100));
    Render(10);
    mixer_.Pause(v);
    // The pause lasts ten times the shots' length, so if they moved on while paused they would be
    // gone by the next check.
    EXPECT_EQ(Render(1000)[0], 0.0f);
    EXPECT_EQ(mixer_.oneShotCount(v), 2);
    mixer_.UnPause(v);
    // Both shots go on together, and their sum of 0.8 is low enough to pass the limiter unchanged.
    EXPECT_FLOAT_EQ(Render(1)[0], 0.4f + 0.4f);
    mixer_.Stop(v);
    EXPECT_EQ(mixer_.oneShotCount(v), 0);
    EXPECT_EQ(Render(1)[0], 0.0f);
}

TEST_F(AudioMixerTest, AStaleVoiceIsIgnoredOnceItsSlotIsReused) {
    AudioMixer small{48000, 1};
    AudioMixer::Voice old = small.CreateVoice();
    small.DestroyVoice(old);
    AudioMixer::Voice fresh = small.CreateVoice();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh.slot, old.slot);
    small.SetClip(fresh, Constant(0.1f, 100));
    small.Play(fresh);
    // Both handles name the same slot, so the mixer must tell them apart by more than the slot
    // number; otherwise this would stop the new owner's sound.
    small.Stop(old);
    EXPECT_TRUE(small.IsPlaying(fresh));
    EXPECT_FALSE(small.IsPlaying(old));
    EXPECT_FALSE(small.CreateVoice());  // the only slot is taken
}

TEST_F(AudioMixerTest, SettingsAreBroughtIntoRange) {
    AudioMixer::Voice v = mixer_.CreateVoice();
    // Numbers out of range go to the nearest limit, a NaN pan goes to the centre, and a group that
    // was not created becomes kNoGroup.
    mixer_.Configure(v, {.volume = 7.0f, .pitch = -1.0f, .pan = NAN, .group = 12});
    const AudioMixer::VoiceSettings s = mixer_.settings(v);
    EXPECT_EQ(s.volume, 1.0f);
    EXPECT_EQ(s.pitch, 0.0f);
    EXPECT_EQ(s.pan, 0.0f);
    EXPECT_EQ(s.group, AudioMixer::kNoGroup);
}

TEST_F(AudioMixerTest, TwoFullScaleSourcesStayWithinFullScaleWithoutWrapping) {
    // A square wave of ±1, twice: the plain sum would reach ±2.
    std::vector<float> square(4800);
    // The sign flips every 24 frames, which makes a 1000 Hz square wave at 48000 Hz.
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 24) % 2 ? -1.0f : 1.0f;
    auto clip = AudioClip::Create("square", 1, 48000, square);
    PlayingVoice(clip);
    PlayingVoice(clip);
    std::vector<float> out = Render(4800);
    // Steps over the left samples; i / 2 is then the matching frame of the mono source.
    for (size_t i = 0; i < out.size(); i += 2) {
        ASSERT_LE(std::fabs(out[i]), 1.0f) << i;
        // Same sign as the sources: no wrap-around.
        ASSERT_EQ(out[i] > 0, square[i / 2] > 0) << i;
    }
    EXPECT_GT(mixer_.limitedSampleCount(), 0);
}

TEST_F(AudioMixerTest, AMixBelowTheCeilingPassesUntouched) {
    PlayingVoice(Constant(0.45f, 1000));
    PlayingVoice(Constant(0.45f, 1000));
    std::vector<float> out = Render(1000);
    // 0.45 + 0.45 = 0.9 lies below the limiter's ceiling, so the sum must come out unscaled.
    for (float s : out) ASSERT_FLOAT_EQ(s, 0.9f);
    EXPECT_EQ(mixer_.limitedSampleCount(), 0);
}

}  // namespace
}  // namespace engine
