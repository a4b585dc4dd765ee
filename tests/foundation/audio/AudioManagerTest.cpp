/*
 * Checks that the audio manager plays each request on a source of its own, ends it after the
 * shorter of clip and requested length, then runs the callback and takes the source back for
 * reuse. AudioWorld makes clips of a given length and advances time; each test gets a new manager
 * on a new object.
 */
#include <gtest/gtest.h>

#include "engine/audio/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/time/TimeManager.h"

using Game::AudioManager;
using Game::AudioType;
using testing_support::AudioWorld;

namespace {
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager = engine::GameObject::Create("Audio")->AddComponent<AudioManager>(); }
    AudioWorld world;
    AudioManager* manager = nullptr;
};
}  // namespace

TEST_F(AudioManagerTest, ASoundPlaysForTheShorterOfItsLengthAndItsClip) {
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
        // Looks 0.1 before and 0.1 after the expected end: for a clip of 5 and a length of 3,
        // still playing at 2.9 and done at 3.1.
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
    // No length is given, so the clip's own length of 1 decides; both are over at 1.1.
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
    AudioWorld::Run(1.5f);
    EXPECT_FALSE(called);
    // No timer was left behind, so the callback is dropped rather than merely late.
    EXPECT_EQ(foundation::TimeManager::Count(), 0u);
}
