#include <gtest/gtest.h>

#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/FileRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "foundation/audio/AudioTestSupport.h"

using namespace engine;
using testing_support::AudioWorld;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    AudioWorld world;
    AudioSource* NewSource() { return GameObject::Create("s")->AddComponent<AudioSource>(); }
};
}  // namespace

TEST_F(AudioSourceTest, PlaysPausesAndEndsWithItsClip) {
    AudioSource* s = NewSource();
    s->setClip(AudioWorld::Clip(1.0f));
    s->Play();
    AudioWorld::Run(0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.06f);
    s->Pause();
    AudioWorld::Run(0.5f);
    EXPECT_FALSE(s->isPlaying());
    // The half second spent paused must not move the position.
    EXPECT_NEAR(s->time(), 0.5f, 0.06f);
    s->UnPause();
    // 0.5 was played before the pause, so 0.7 more runs past the end at 1.0; the position then
    // returns to 0.
    AudioWorld::Run(0.7f);
    EXPECT_FALSE(s->isPlaying());  // ended, not looping
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayBegins) {
    AudioSource* s = NewSource();
    s->setClip(AudioWorld::Clip(2.0f));
    s->setTime(1.5f);
    s->Play();
    AudioWorld::Run(0.2f);
    EXPECT_NEAR(s->time(), 1.7f, 0.06f);
    s->setLoop(true);
    // From about 1.7, another 0.5 makes 2.2, which wraps round the clip's length of 2 to 0.2.
    AudioWorld::Run(0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 0.06f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioSource* s = NewSource();
    s->PlayOneShot(AudioWorld::Clip(0.2f), 0.5f);
    s->PlayOneShot(AudioWorld::Clip(0.6f), 1.0f);
    AudioWorld::Run(0.1f);
    EXPECT_EQ(s->oneShotCount(), 2);
    // At 0.4 in total the clip of 0.2 is over and the one of 0.6 still plays.
    AudioWorld::Run(0.3f);
    EXPECT_EQ(s->oneShotCount(), 1);
    // A null clip is ignored and adds nothing to the count.
    s->PlayOneShot(nullptr);
    EXPECT_EQ(s->oneShotCount(), 1);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource* s = NewSource();
    s->setClip(AudioWorld::Clip(1.0f));
    // The clip was set after the component was created, so it is switched off and on to reach
    // playOnAwake with a clip in place.
    s->setEnabled(false);
    s->setEnabled(true);
    EXPECT_TRUE(s->isPlaying());  // playOnAwake
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->playOnAwake = false;
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreKeptInRange) {
    AudioSource* s = NewSource();
    // Values outside the range are pulled to its nearest end: 3 becomes 1, and a pitch of -1
    // becomes 0.
    s->setVolume(3.0f);
    s->setPitch(-1.0f);
    EXPECT_EQ(s->volume(), 1.0f);
    EXPECT_EQ(s->pitch(), 0.0f);
}

TEST_F(AudioSourceTest, TemplatesGiveClipGroupAndSettings) {
    testing_support::TempDir res("audio_res");
    res.Write("Audio/Master.mixer", std::string(R"({"volume": 0.5})"));
    res.Write("Audio/Sfx.mixer", std::string(R"({"parent": "Audio/Master", "volume": 0.25})"));
    res.Write("Audio/Broken.mixer", std::string(R"({"volume": "loud"})"));
    std::vector<uint8_t> wav = *Resources::LoadBytes("Sound/button_click");
    res.Write("Sound/button_click.wav", wav);
    FileRoots::SetResourcePath(res.path());
    Resources::UnloadAll();

    auto prefab = Prefab::Parse(R"({"name": "speaker", "components": [{"type": "AudioSource",
        "clip": "Sound/button_click", "loop": true, "volume": 0.3, "playOnAwake": false,
        "outputAudioMixerGroup": "Audio/Sfx"}]})",
                                "test");
    ASSERT_TRUE(prefab);
    auto* s = Instantiate(prefab)->GetComponent<AudioSource>();
    ASSERT_TRUE(s->clip());
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_TRUE(s->outputAudioMixerGroup());
    EXPECT_FLOAT_EQ(s->outputAudioMixerGroup()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(s->outputAudioMixerGroup()->parent()->volume(), 0.5f);
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("Audio/Broken"), nullptr);
}
