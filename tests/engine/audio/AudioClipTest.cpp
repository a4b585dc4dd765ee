/*
 * Builds clips from WAV bytes made in memory, from files on disk and from raw floats, and checks
 * which sample form a clip holds, how it is named and what gets logged. The first fixture records
 * Error log lines while a test runs, so a test can assert both that a load failed and how many
 * errors it reported. The later tests load the game's real sounds through Resources and measure
 * the decoded samples, so they need those assets to be found at run time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
using namespace engine::test;

class AudioClipTest : public testing::Test {
protected:
    void SetUp() override {
        // The listener captures this, so it must be removed in TearDown, before the fixture and
        // its errors_ are destroyed.
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            // The text is copied into a string because the view need not outlive the call. Lines
            // at other levels are dropped, so the counts below are of errors alone.
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override { Log::RemoveListener(listener_); }

    std::vector<std::string> errors_;

private:
    int listener_ = 0;
};

TEST_F(AudioClipTest, DescribesWhatItHolds) {
    // Eight values in two channels make four frames, and samples() counts frames, not values: the
    // length is 4 / 8000 s, half a millisecond.
    auto clip =
        AudioClip::FromWav(Riff({Fmt(1, 2, 8000, 16), Pcm16({0, 0, 16384, 16384, 0, 0, 0, 0})}), "step");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "step");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000.0f);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioClipTest, A16BitFileKeepsItsStepsAndAFloatFileItsLimitedValues) {
    // The input includes both ends of the 16-bit range, so a detour through scaled floats that
    // lost or clamped a step would show.
    auto steps = AudioClip::FromWav(Riff({Fmt(1, 1, 8000, 16), Pcm16({-32768, -1, 0, 1, 32767})}), "steps");
    ASSERT_TRUE(steps);
    EXPECT_EQ(std::vector<int16_t>(steps->pcm16().begin(), steps->pcm16().end()),
              (std::vector<int16_t>{-32768, -1, 0, 1, 32767}));
    EXPECT_TRUE(steps->floats().empty());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Float input is limited on the way in: 0.3 stays, 2.0 becomes 1.0 and NaN becomes 0. The
    // 16-bit view stays empty, so a caller can tell from the two views which form is held.
    auto floats = AudioClip::FromWav(Riff({Fmt(3, 1, 8000, 32), Float32({0.3f, 2.0f, nan})}), "floats");
    ASSERT_TRUE(floats);
    EXPECT_EQ(std::vector<float>(floats->floats().begin(), floats->floats().end()),
              (std::vector<float>{0.3f, 1.0f, 0.0f}));
    EXPECT_TRUE(floats->pcm16().empty());
}

TEST_F(AudioClipTest, MalformedBytesLogTheNameAndTheFault) {
    EXPECT_FALSE(AudioClip::FromWav(Riff({Fmt(1, 3, 8000, 16), Pcm16({0, 0, 0})}), "Sound/broken"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Sound/broken"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("unsupported channel count 3"), std::string::npos) << errors_[0];
}

TEST_F(AudioClipTest, FromFileNamesTheFileInErrorsAndTheStemOtherwise) {
    // The process id keeps test processes that run side by side out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("audio_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "thump.wav", bad = dir / "cut.wav";
    const Bytes wav = Riff({Fmt(1, 1, 8000, 16), Pcm16({100, 200, 300, 400})});
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before FromFile reads it.
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::ssize(wav));
    // Four 16-bit samples take 8 bytes. Dropping the last three leaves 5, fewer than the data
    // chunk still declares.
    std::ofstream(bad, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::ssize(wav) - 3);

    auto clip = AudioClip::FromFile(good.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "thump");
    EXPECT_FALSE(AudioClip::FromFile(bad.string()));
    EXPECT_FALSE(AudioClip::FromFile((dir / "missing.wav").string()));
    // The good file adds no error, so entry 0 belongs to the cut file and entry 1 to the missing
    // one.
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[0].find(bad.string()), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("but only"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[1].find("cannot read sound file"), std::string::npos) << errors_[1];
    std::filesystem::remove_all(dir);
}

TEST_F(AudioClipTest, CreateKeepsSamplesFiniteAndWithinFullScale) {
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values are clamped to ±1, but infinity becomes 0 like NaN, not full scale.
    auto clip = AudioClip::Create("raw", 1, 100, {0.5f, 3.0f, -2.0f, std::nanf(""), inf});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), (std::vector<float>{0.5f, 1.0f, -1.0f, 0.0f, 0.0f}));
}

TEST_F(AudioClipTest, SixteenBitStepsAreHeldAsSuchAndEverythingElseAsFloats) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        bool held16;
    };
    // A 16-bit step is k / 32768 with k from -32768 to 32767. So -1.0 fits but 1.0 would need k =
    // 32768, and 0.1 falls between steps at 3276.8. A single such value makes the whole clip be
    // held as floats.
    for (const Case& c :
         {Case{"16-bit steps down to full scale", {0.5f, -0.25f, 0.0f, -1.0f, 32767 / 32768.0f}, true},
          Case{"full scale up is no 16-bit step", {0.5f, 1.0f}, false},
          Case{"a value between steps", {0.5f, 0.1f}, false}}) {
        SCOPED_TRACE(c.what);
        auto clip = AudioClip::Create("steps", 1, 100, c.samples);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->pcm16().empty(), !c.held16);
        EXPECT_EQ(clip->floats().empty(), c.held16);
        EXPECT_EQ(clip->samples(), static_cast<int64_t>(c.samples.size()));
        // Exact equality is intended: whichever form is held, Samples() gives back the values
        // passed in without rounding.
        EXPECT_EQ(clip->Samples(), c.samples);
    }
}

TEST_F(AudioClipTest, CreateRefusesWhatIsNotAClip) {
    // Three values cannot fill whole stereo frames, a rate of 0 gives no length, and six channels
    // are more than a clip takes. Each refusal logs one error.
    EXPECT_FALSE(AudioClip::Create("odd", 2, 100, {0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(AudioClip::Create("rate", 1, 0, {0.0f}));
    EXPECT_FALSE(AudioClip::Create("surround", 6, 100, std::vector<float>(6)));
    EXPECT_EQ(errors_.size(), 3u);
}

// The game's own sounds: each loads by its resource path, mono 44100 Hz, short, peaking near -3 dBFS.
class GameSound : public testing::TestWithParam<const char*> {};

TEST_P(GameSound, LoadsAsAShortMonoClipPeakingNearMinus3dB) {
    auto clip = Resources::Load<AudioClip>(std::string("Sound/") + GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), GetParam());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LE(clip->length(), 3.0f);
    float peak = 0;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    // With this tolerance the peak may lie between about 0.67 and 0.75 of full scale.
    EXPECT_NEAR(20.0f * std::log10(peak), -3.0f, 0.5f);
    // Read from 16-bit PCM, the clip keeps its 16-bit steps.
    EXPECT_FALSE(clip->pcm16().empty());
}

// Each value serves as both the last part of the resource path and the expected clip name, so it
// carries no extension.
INSTANTIATE_TEST_SUITE_P(Assets, GameSound,
                         testing::Values("bomb", "room_explosion", "drill", "chain_saw", "bullet_1",
                                         "bullet_2", "slingshot", "hammer", "fire", "button_click",
                                         "one_min_passed", "windflower", "windflower01", "windflower02",
                                         "windflower03"));

}  // namespace
}  // namespace engine

namespace engine {
namespace {
// Minutes of play must not loop one short phrase: the piece is a minute long, and it joins up (its last
// sample is near its first, so the loop does not click).
TEST(GameMusic, IsAMinuteLongMonoPieceThatJoinsUp) {
    auto clip = Resources::Load<AudioClip>("Sound/music_loop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->length(), 60.0f);
    const std::vector<float> d = clip->Samples();
    float peak = 0;
    for (float s : d) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(20.0f * std::log10(peak), -3.0f, 0.5f);
    EXPECT_NEAR(d.front(), d.back(), 0.05f);
    // No 8 s stretch is a copy of another: the sections share chords, not their sound.
    const size_t bar8 = static_cast<size_t>(clip->frequency()) * 8;
    // The division drops the remainder: a 60 s piece gives 7 stretches, and its last 4 s are not
    // compared. Indexing by frame works because the clip was checked to be mono.
    const size_t parts = d.size() / bar8;
    ASSERT_GE(parts, 7u);
    for (size_t a = 0; a < parts; ++a)
        for (size_t b = a + 1; b < parts; ++b) {
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < bar8; ++i) {
                const double x = d[a * bar8 + i], y = d[b * bar8 + i];
                ab += x * y;
                aa += x * x;
                bb += y * y;
            }
            // This is the normalised correlation of the two stretches: an exact copy gives 1, and
            // so does a copy at another volume. A wholly silent stretch gives 0 / 0, a NaN, which
            // fails the comparison too.
            EXPECT_LT(ab / std::sqrt(aa * bb), 0.9) << "seconds " << 8 * a << " and " << 8 * b;
        }
}
}  // namespace
}  // namespace engine
