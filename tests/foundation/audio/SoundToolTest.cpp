/*
 * Plays effects, music and probed sources through SoundTool and checks the mute switches, the ids
 * of loaded sounds and the clips of SoundCache. The AudioWorld member opens audio and a preference
 * store before a test body starts, so values stored there are in place when the body first calls
 * SoundTool::inst(). Time moves on through AudioWorld::Run, which ticks the runtime in steps of
 * 0.05 s; loading by path, range checks and playback positions all depend on those ticks.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/SoundCache.h"
#include "foundation/audio/SoundTool.h"
#include "foundation/audio/ZefAudioSourceProbe.h"

using namespace foundation;
using engine::PlayerPrefs;
using testing_support::AudioWorld;

namespace {
class SoundToolTest : public ::testing::Test {
protected:
    AudioWorld world;
};
}  // namespace

TEST_F(SoundToolTest, StoredEffectsMuteSilencesEffectsFromCreationOn) {
    // Both values go into the store before the first inst() call, because the test expects the
    // switches to be right from creation on.
    PlayerPrefs::SetInt("sfx_mute", 1);
    PlayerPrefs::SetInt("vibrate", 1);
    SoundTool& t = SoundTool::inst();
    EXPECT_TRUE(t.sfxMute());
    EXPECT_FALSE(t.musicMute());
    EXPECT_TRUE(t.vibrateMute());  // 1 means vibration off
    EXPECT_TRUE(t.sfxSource()->mute());
    // Three routes to the effects source: a clip, a path and a one-shot. A muted source must not
    // even count a one-shot.
    t.PlaySoundEffect(AudioWorld::Clip(1), false);
    t.PlaySoundEffect("Sound/button_click", false);
    t.PlayOneShot(AudioWorld::Clip(1), 1);
    EXPECT_EQ(t.sfxSource()->oneShotCount(), 0);
    EXPECT_FALSE(t.sfxSource()->isPlaying());
    EXPECT_EQ(t.sfxSource()->gameObject()->name(), "Sound");
    EXPECT_EQ(t.sfxSource()->gameObject()->scene(), &engine::Runtime::inst().persistentScene());
}

TEST_F(SoundToolTest, SwitchMuteFlipsEachSwitchOnItsOwn) {
    PlayerPrefs::SetInt("music_mute", 1);
    SoundTool& t = SoundTool::inst();
    ASSERT_TRUE(t.musicMute());
    ASSERT_FALSE(t.sfxMute());
    EXPECT_FALSE(t.IsMute());
    // The switches are inverted one by one, not set to a common value: music goes from 1 to 0
    // while effects go from 0 to 1.
    t.SwitchMute();
    EXPECT_FALSE(t.musicMute());
    EXPECT_TRUE(t.sfxMute());
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute", -1), 1);
    EXPECT_FALSE(t.musicSource()->mute());
    EXPECT_TRUE(t.sfxSource()->mute());
    // This test has not stored the vibrate key, so the switch starts from its default and writes
    // 1.
    t.SwitchVibrateMute();
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate", -1), 1);
}

TEST_F(SoundToolTest, EffectsPlayOnceOrLoopAndMusicLoops) {
    SoundTool& t = SoundTool::inst();
    t.PlaySoundEffect("Sound/button_click", false);
    EXPECT_EQ(t.sfxSource()->oneShotCount(), 1);
    // The clip lasts 0.3 s and the run 0.5 s, so a source that is still playing afterwards must
    // have looped.
    auto loop = AudioWorld::Clip(0.3f);
    t.PlaySoundEffect(loop, true);
    AudioWorld::Run(0.5f);
    EXPECT_TRUE(t.SoundPlaying());
    t.CloseSound();
    EXPECT_FALSE(t.SoundPlaying());
    // Closing also clears the loop flag, so it does not stay behind on the shared source.
    EXPECT_FALSE(t.sfxSource()->loop());

    t.PlayBGM(AudioWorld::Clip(0.3f), 0.4f);
    AudioWorld::Run(0.5f);
    EXPECT_TRUE(t.musicSource()->isPlaying());
    EXPECT_FLOAT_EQ(t.musicSource()->volume(), 0.4f);
    t.PauseBGM();
    EXPECT_FALSE(t.musicSource()->isPlaying());
    t.UnPauseBGM();
    EXPECT_TRUE(t.musicSource()->isPlaying());

    t.LoopSound("Sound/button_click");  // arrives in the next frame
    // Until a frame has run, the source still holds the earlier clip, named "tone".
    EXPECT_NE(t.sfxSource()->clip()->name(), "button_click");
    AudioWorld::Run(0.05f);
    EXPECT_EQ(t.sfxSource()->clip()->name(), "button_click");
    EXPECT_TRUE(t.sfxSource()->loop());
}

TEST_F(SoundToolTest, LoadSoundGivesOneIdPerPath) {
    SoundTool& t = SoundTool::inst();
    int a = t.LoadSound("Sound/button_click");
    int b = t.LoadSound("Sound/button_click");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, t.LoadSound("Sound/drill"));
    t.PlaySound(a, 0.5f, 1.0f, 0, 0, 1.0f);
    EXPECT_EQ(t.sfxSource()->oneShotCount(), 1);
    // An unloaded id and an id that was never handed out are both ignored, so the count stays at
    // 1.
    t.UnloadSound(a);
    t.PlaySound(a);
    t.PlaySound(12345);
    EXPECT_EQ(t.sfxSource()->oneShotCount(), 1);
}

namespace {
// A probe that hears from a transform chosen by the test.
class TestProbe : public ZefAudioSourceProbe {
public:
    // AddComponent takes no arguments, so the test hands its inputs over through statics, set
    // before the probe is added. They outlive a test: the listener must be set anew each time,
    // since the old transform goes with its world. A null clip leaves the source's own in place.
    static inline engine::Transform* listener = nullptr;
    static inline std::shared_ptr<engine::AudioClip> clip;

protected:
    engine::Transform* FetchListener() override { return listener; }
    std::shared_ptr<engine::AudioClip> FetchClip() override { return clip; }
};
}  // namespace

TEST_F(SoundToolTest, AProbeResumesWhereItLeftTheRange) {
    auto* ear = engine::GameObject::Create("ear")->transform();
    TestProbe::listener = ear;
    auto* speaker = engine::GameObject::Create("speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    // With this off, playback is started by the probe and not by the source itself.
    source->playOnAwake = false;
    source->setClip(AudioWorld::Clip(10));
    auto* probe = speaker->AddComponent<TestProbe>();
    // The speaker stays at the origin, so an ear at x = 20 is out of range and one at x = 1 is
    // within it.
    probe->_minActiveDistance = 5;
    AudioWorld::Run(1.0f);
    EXPECT_TRUE(probe->isAudioActive());
    EXPECT_TRUE(source->isPlaying());

    ear->setPosition({20, 0, 0});
    AudioWorld::Run(0.05f);
    EXPECT_FALSE(probe->isAudioActive());
    EXPECT_FALSE(source->enabled());
    float left = 0;
    AudioWorld::Run(2.0f);
    ear->setPosition({1, 0, 0});
    AudioWorld::Run(0.05f);
    left = source->time();
    EXPECT_TRUE(source->isPlaying());
    // About 1.0 s was played before leaving, plus one frame of 0.05 s after the return. A restart
    // would give about 0.05, and a clock that ran on while out of range about 3.1.
    EXPECT_NEAR(left, 1.05f, 0.12f);  // not from the start, nor 2 s later

    SoundTool::inst().SetMusicMute(true);
    EXPECT_TRUE(source->mute());
}

TEST_F(SoundToolTest, AProbeThatFetchesAClipPlaysItInsteadOfTheSourcesOwn) {
    TestProbe::listener = engine::GameObject::Create("ear")->transform();
    TestProbe::clip = AudioWorld::Clip(3);
    auto* speaker = engine::GameObject::Create("speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    source->setClip(AudioWorld::Clip(10));
    speaker->AddComponent<TestProbe>();
    AudioWorld::Run(0.05f);
    EXPECT_EQ(source->clip(), TestProbe::clip);
    // The static would otherwise carry this clip into later tests.
    TestProbe::clip = nullptr;
}

TEST_F(SoundToolTest, SoundCacheLoadsItsClipsOverFramesOnce) {
    SoundCache::Init();
    EXPECT_FALSE(SoundCache::clock);
    AudioWorld::Run(0.05f);
    ASSERT_TRUE(SoundCache::clock);
    EXPECT_EQ(SoundCache::clock->name(), "one_min_passed");
    // Clearing the field shows whether the second Init loads again; it must stay null.
    SoundCache::clock = nullptr;
    SoundCache::Init();  // once per process
    AudioWorld::Run(0.05f);
    EXPECT_FALSE(SoundCache::clock);

    SoundCache::InitInGameSound();
    AudioWorld::Run(0.05f);
    ASSERT_TRUE(SoundCache::fly3);
    EXPECT_EQ(SoundCache::fly3->name(), "windflower03");
    SoundCache::Play(SoundCache::fly0);
    EXPECT_EQ(SoundTool::inst().sfxSource()->oneShotCount(), 1);
}
