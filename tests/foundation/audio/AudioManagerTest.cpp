/*
 * Plays sounds through AudioManager in a simulated audio world and checks length, pooling,
 * loudness, muting and ducking. Time moves just when a test runs the world, so states can be
 * checked shortly before and after a sound ends. Drills and chain saws are heard through a shared
 * CrowdLoop while their own sources stay muted; room bursts play on their own sources up to a
 * number of voices. ClipMix holds the levels per type, and SoundTool, a singleton, holds the
 * effects switch and the music group that gets ducked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/audio/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/ClipMix.h"
#include "foundation/audio/SoundTool.h"
#include "foundation/time/TimeManager.h"

using Game::AudioManager;
using Game::AudioType;
using Game::ClipMix;
using Game::CrowdLoop;
using testing_support::AudioWorld;

namespace {
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SoundTool outlives the fixture, and some tests leave the effects muted or start by
        // muting them.
        foundation::SoundTool::inst().SetSfxMute(false);
        manager = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        effects = engine::AudioMixerGroup::Create("Effects");
        manager->setMixerGroup(effects);
    }
    // Starts the given number of requests at the same moment, without running the world in
    // between.
    std::vector<engine::AudioSource*> Play(AudioType type, int count) {
        std::vector<engine::AudioSource*> out;
        for (int i = 0; i < count; ++i) out.push_back(manager->PlayAudio(type));
        return out;
    }
    AudioWorld world;
    AudioManager* manager = nullptr;
    std::shared_ptr<engine::AudioMixerGroup> effects;
};
}  // namespace

TEST_F(AudioManagerTest, ASoundPlaysForTheShorterOfItsLengthAndItsClip) {
    // Both orders are covered: a 5 second clip is cut at the 3 seconds asked for, and a 2 second
    // clip ends by itself although 3 were asked for.
    struct Case {
        float clip;
        float length;
        float stopsAt;
    } cases[] = {{5, 3, 3}, {2, 3, 2}};
    for (auto& c : cases) {
        manager->SetClip(AudioType::RoomExplosion, AudioWorld::Clip(c.clip));
        bool done = false;
        engine::AudioSource* s = manager->PlayAudio(AudioType::RoomExplosion, c.length, [&] { done = true; });
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->transform()->parent(), manager->transform());
        // Stops 0.1 before the expected end and then goes 0.2 further, so the sound must end
        // between 2.9 and 3.1 in the first case and between 1.9 and 2.1 in the second.
        AudioWorld::Run(c.stopsAt - 0.1f);
        EXPECT_TRUE(s->isPlaying()) << c.clip;
        EXPECT_FALSE(done);
        AudioWorld::Run(0.2f);
        EXPECT_TRUE(done) << c.clip;
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(manager->activeSourceCount(), 0);
    }
}

TEST_F(AudioManagerTest, RequestsOverlapOnSourcesOfTheirOwn) {
    manager->SetClip(AudioType::Drill, AudioWorld::Clip(1));
    auto* a = manager->PlayAudio(AudioType::Drill);
    auto* b = manager->PlayAudio(AudioType::Drill);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->activeSourceCount(), 2);
    AudioWorld::Run(1.1f);
    EXPECT_EQ(manager->activeSourceCount(), 0);
    auto* again = manager->PlayAudio(AudioType::Drill);
    EXPECT_TRUE(again == a || again == b);  // back from the pool
}

TEST_F(AudioManagerTest, ATypeWithoutAClipPlaysNothing) {
    bool called = false;
    EXPECT_EQ(manager->PlayAudio(AudioType::Fire, 1, [&] { called = true; }), nullptr);
    // Runs past the requested length of 1, so a callback that was scheduled in spite of the
    // missing clip would show.
    AudioWorld::Run(1.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(foundation::TimeManager::Count(), 0u);
}

// The level rises by 2 * log2(count) decibels: 4 sounds give 4 dB and 8 give 6. Twenty would give
// about 8.6 and are held at 6. A count of 0 has to give 0 dB as well, where a bare logarithm would
// fail.
TEST(ClipMix, ACrowdGrowsByTwoDecibelsADoublingUpToSix) {
    struct Case {
        int count;
        float db;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {4, 4}, {8, 6}, {20, 6}, {1000000, 6}};
    for (const Case& c : cases)
        EXPECT_NEAR(20 * std::log10(ClipMix::CrowdGain(c.count)), c.db, 1e-4) << c.count;
    // Walks through the whole enum, so a newly added type needs a gain above 0 and at most 1, and
    // at least one voice.
    for (int t = 0; t < static_cast<int>(AudioManager::kTypeCount); ++t) {
        const ClipMix& m = ClipMix::Of(static_cast<AudioType>(t));
        EXPECT_GT(m.gain, 0.0f);
        EXPECT_LE(m.gain, 1.0f);
        EXPECT_GE(m.voices, 1);
    }
}

TEST_F(AudioManagerTest, ACrowdOfDrillsIsOneLayeredLoopNotACopyEach) {
    manager->SetClip(AudioType::Drill, AudioWorld::Clip(1));
    const float gain = ClipMix::Of(AudioType::Drill).gain;
    // All rounds use the same manager, so each has to fade out completely before the next begins;
    // leftovers would raise the next count.
    for (int count : {1, 2, 3, 20}) {
        SCOPED_TRACE(count);
        std::vector<engine::AudioSource*> drills = Play(AudioType::Drill, count);
        AudioWorld::Run(0.1f);
        const CrowdLoop& crowd = manager->crowd(AudioType::Drill);
        EXPECT_EQ(crowd.layerCount(), std::min(count, CrowdLoop::kMaxLayers));
        for (auto* d : drills) {
            EXPECT_TRUE(d->isPlaying());
            EXPECT_TRUE(d->mute());  // heard through the loop only
        }
        // As loud as one drill raised by the crowd's gain: 20 drills are 6 dB up, not 13.
        const float expected = gain * ClipMix::CrowdGain(count);
        // Power goes with the square of the gain. Two drills are raised by 2 dB, a factor of about
        // 1.26, so the power is about 1.58 times that of one drill, however many layers share it.
        EXPECT_NEAR(crowd.power(), expected * expected, 1e-5f);
        for (int i = 0; i < crowd.layerCount(); ++i) {
            EXPECT_TRUE(crowd.layer(i)->loop());
            EXPECT_EQ(crowd.layer(i)->outputAudioMixerGroup(), effects);
            EXPECT_FLOAT_EQ(crowd.layer(i)->pitch(), CrowdLoop::kLayerPitch[static_cast<size_t>(i)]);
        }
        AudioWorld::Run(1.0f);  // every request is over: the loop fades and stops
        EXPECT_EQ(manager->playingCount(AudioType::Drill), 0);
        AudioWorld::Run(0.1f);
        // Layers that were not needed for a small crowd may not exist yet, so null counts as
        // silent.
        for (int i = 0; i < CrowdLoop::kMaxLayers; ++i)
            EXPECT_TRUE(!crowd.layer(i) || !crowd.layer(i)->isPlaying()) << i;
    }
}

TEST_F(AudioManagerTest, AStoppedRequestLeavesTheCrowdAtOnce) {
    manager->SetClip(AudioType::ChainSaw, AudioWorld::Clip(1));
    std::vector<engine::AudioSource*> saws = Play(AudioType::ChainSaw, 2);
    AudioWorld::Run(0.1f);
    ASSERT_EQ(manager->crowd(AudioType::ChainSaw).layerCount(), 2);
    // Stops the source directly, without telling the manager, which has to notice it on its own
    // while the world runs.
    saws[0]->Stop();  // a saw that lets go of its room
    AudioWorld::Run(0.05f);
    EXPECT_EQ(manager->playingCount(AudioType::ChainSaw), 1);
    EXPECT_EQ(manager->crowd(AudioType::ChainSaw).layerCount(), 1);
}

TEST_F(AudioManagerTest, BeyondItsVoicesTheOldestCopyGivesWayAndPlaysOnSilently) {
    manager->SetClip(AudioType::RoomExplosion, AudioWorld::Clip(2));
    const int voices = ClipMix::Of(AudioType::RoomExplosion).voices;
    int done = 0;
    std::vector<engine::AudioSource*> bursts;
    // Starts two more than may be heard, 0.1 apart so that their ages differ. All must still be
    // playing at the checks below, so (voices + 2) * 0.1 has to stay under the clip's 2 seconds.
    for (int i = 0; i < voices + 2; ++i) {
        bursts.push_back(manager->PlayAudio(AudioType::RoomExplosion, 3.0f, [&] { ++done; }));
        AudioWorld::Run(0.1f);
    }
    EXPECT_EQ(manager->audibleCount(AudioType::RoomExplosion), voices);
    EXPECT_EQ(manager->playingCount(AudioType::RoomExplosion), voices + 2);
    for (size_t i = 0; i < bursts.size(); ++i) {
        // With two bursts too many, the first two started are the muted ones. Muting leaves their
        // volume and group untouched, as the next checks show.
        EXPECT_EQ(bursts[i]->mute(), i < 2) << i;  // the newest are heard
        EXPECT_EQ(bursts[i]->outputAudioMixerGroup(), effects);
        EXPECT_FLOAT_EQ(bursts[i]->volume(), ClipMix::Of(AudioType::RoomExplosion).gain);
    }
    // The last burst has already played for 0.1, so 2 more seconds take it past the end of its
    // clip.
    AudioWorld::Run(2.0f);
    EXPECT_EQ(done, voices + 2);  // the silent ones keep their time and call back
    EXPECT_EQ(manager->activeSourceCount(), 0);
}

TEST_F(AudioManagerTest, TheEffectsSwitchSilencesEveryGameplaySound) {
    manager->SetClip(AudioType::Drill, AudioWorld::Clip(2));
    manager->SetClip(AudioType::Hammer, AudioWorld::Clip(2));
    foundation::SoundTool& tool = foundation::SoundTool::inst();
    tool.SetSfxMute(true);
    // A hammer is heard on its own source and a drill through the crowd loop, so the switch is
    // checked on both paths. Both start while it is already off.
    engine::AudioSource* hammer = manager->PlayAudio(AudioType::Hammer);
    manager->PlayAudio(AudioType::Drill);
    AudioWorld::Run(0.1f);
    const CrowdLoop& crowd = manager->crowd(AudioType::Drill);
    EXPECT_TRUE(hammer->mute());
    ASSERT_EQ(crowd.layerCount(), 1);
    EXPECT_TRUE(crowd.layer(0)->mute());
    // A muted layer still exists and is counted, but adds nothing to the power.
    EXPECT_EQ(crowd.power(), 0.0f);
    tool.SwitchSfxMute();  // the player's key: heard again from the next frame
    AudioWorld::Run(0.05f);
    EXPECT_FALSE(hammer->mute());
    EXPECT_FALSE(crowd.layer(0)->mute());
}

TEST_F(AudioManagerTest, ARoomBurstDucksTheMusicALittleAndItComesBack) {
    foundation::SoundTool& tool = foundation::SoundTool::inst();
    auto music = engine::AudioMixerGroup::Create("Music");
    // Ducking acts on the group registered here, not on the manager's own effects group, which has
    // to stay at 1.
    tool.setMusicMixer(music);
    manager->SetClip(AudioType::Drill, AudioWorld::Clip(1));
    manager->SetClip(AudioType::RoomExplosion, AudioWorld::Clip(2));
    manager->PlayAudio(AudioType::Drill);
    AudioWorld::Run(0.2f);
    EXPECT_EQ(music->duck(), 1.0f);  // the tools do not duck
    const ClipMix& burst = ClipMix::Of(AudioType::RoomExplosion);
    manager->PlayAudio(AudioType::RoomExplosion);
    // Long enough for the music to have sunk all the way to the burst's level.
    AudioWorld::Run(0.2f);
    EXPECT_FLOAT_EQ(music->duck(), burst.duckGain);
    EXPECT_GE(burst.duckGain, 0.5f);  // a little: the music stays heard
    EXPECT_EQ(effects->duck(), 1.0f);
    // Waits out the time the duck is held and 1.5 more for the music to rise back to exactly 1.
    AudioWorld::Run(burst.duckSeconds + 1.5f);
    EXPECT_EQ(music->duck(), 1.0f);
    // The effects are now muted, so the burst that follows must leave the music at 1 although it
    // is still played.
    tool.SetSfxMute(true);  // a burst that is not heard does not duck
    manager->PlayAudio(AudioType::RoomExplosion);
    AudioWorld::Run(0.2f);
    EXPECT_EQ(music->duck(), 1.0f);
}
