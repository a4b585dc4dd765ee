/*
 * Checks the pools that hand out effect objects by type and take them back after one second. The
 * fixture spawns a manager prefab and fetches the shared manager, which the tests ask for effects
 * while they advance time and watch pool counts and object state. Other tests cover types out of
 * range, effects destroyed while shown, and a scene change that the first manager survives. The
 * last test runs without the fixture, on a prefab that lacks one template, and shuts the runtime
 * down itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectsWorld.h"

using engine::Vector3;
using Game::EffectManager;
using Game::EffectType;

namespace {

class EffectManagerTest : public gametest::EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        managerObject = Spawn("Prefabs/Effects/TestManager");
        ASSERT_TRUE(managerObject);
        // Spawning the prefab is what provides the shared instance, so it is fetched afterwards.
        manager = EffectManager::inst();
        ASSERT_TRUE(manager);
    }
    engine::GameObject* managerObject = nullptr;
    EffectManager* manager = nullptr;
};

}  // namespace

TEST_F(EffectManagerTest, TwoEffectsInOneFrameUseTwoPooledObjectsThatReturnAfterOneSecond) {
    engine::GameObject* a = manager->PlayEffect(EffectType::Explosion, Vector3(1, 2, 3));
    engine::GameObject* b = manager->PlayEffect(EffectType::Explosion, Vector3(4, 5, 6));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(a->transform()->parent(), managerObject->transform());
    EffectManager::Pool* pool = manager->GetPool(EffectType::Explosion);
    EXPECT_EQ(pool->CountActive(), 2);

    a->transform()->setLocalScale(Vector3(7, 7, 7));  // a caller may change it; the pool restores it
    // 0.95 s is just short of the one second an effect is shown, and 0.95 + 0.1 = 1.05 s is just
    // past it, so the two runs bracket the moment of return.
    Run(0.95f);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));  // the template's

    // The next effects reuse them.
    engine::GameObject* c = manager->PlayEffect(EffectType::Explosion, Vector3::zero());
    // Either object may come back first. The total of 2 below shows that no third one was made.
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(pool->CountAll(), 2);
}

TEST_F(EffectManagerTest, EachTypeHasItsOwnPoolAndTemplate) {
    const struct {
        EffectType type;
        const char* name;
    } cases[] = {{EffectType::Explosion, "TestExplosion"},
                 {EffectType::Drill, "TestDrill"},
                 {EffectType::ChainSaw, "TestChainSaw"},
                 {EffectType::Bullet, "TestBullet"},
                 {EffectType::Hammer, "TestHammer"}};
    for (const auto& c : cases) {
        // Nothing is returned during this loop, so a pool shared by several types would count more
        // than one active object.
        engine::GameObject* g = manager->GetEffect(c.type);
        ASSERT_TRUE(g) << c.name;
        EXPECT_EQ(g->name(), c.name);
        EXPECT_EQ(manager->GetPool(c.type)->CountActive(), 1) << c.name;
    }
    // The casts make values outside the enum. Hammer is 4, so 5 is the first one beyond it and -1
    // lies below the range. All three calls answer with null, which callers have to expect.
    EXPECT_EQ(manager->GetEffect(static_cast<EffectType>(5)), nullptr);
    EXPECT_EQ(manager->GetPool(static_cast<EffectType>(-1)), nullptr);
    EXPECT_EQ(manager->PlayEffect(static_cast<EffectType>(9), Vector3::zero()), nullptr);
}

TEST_F(EffectManagerTest, AnEffectDestroyedWhileShownIsNotReturned) {
    engine::GameObject* a = manager->PlayEffect(EffectType::Bullet, Vector3::zero());
    // Outside code destroys the effect while its return is still pending. The 1.2 s below run past
    // the one second, and the return must notice that the object is gone: no error is logged and
    // nothing goes back into the pool.
    engine::Destroy(a);
    gametest::LogLines errors;
    Run(1.2f);
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(manager->GetPool(EffectType::Bullet)->CountInactive(), 0);
    // Losing an object does not break the pool: with none inactive, it still supplies one.
    EXPECT_TRUE(manager->PlayEffect(EffectType::Bullet, Vector3::zero()));
}

TEST_F(EffectManagerTest, TheFirstManagerStaysAcrossSceneLoadsAndALaterOneRemovesItself) {
    engine::GameObject* effect = manager->PlayEffect(EffectType::Drill, Vector3::zero());
    engine::GameObject* second = Spawn("Prefabs/Effects/TestManager");
    engine::Ref<engine::GameObject> secondRef(second);
    // The surplus manager's removal takes effect within this frame.
    Frame();
    EXPECT_FALSE(secondRef);
    // The removal of the second manager must not clear or replace the shared instance.
    EXPECT_EQ(EffectManager::inst(), manager);

    // Raw pointers could not tell whether the objects outlive the scene change, so both are held
    // by Refs. Effects are children of the manager's object and stay with it.
    engine::Ref<engine::GameObject> kept(managerObject), shown(effect);
    UseLevel("Game");  // a fresh scene
    Frame();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(shown);
    EXPECT_EQ(EffectManager::inst(), manager);
    Run(1.0f);
    EXPECT_FALSE(effect->activeSelf());  // its timer still ran
}

TEST(EffectManagerTemplates, AMissingTemplateIsReportedAndItsTypePlaysNothing) {
    // Listening starts before the prefab is instantiated, because the missing template is reported
    // on creation and not when an effect is first asked for.
    gametest::LogLines errors;
    engine::FileRoots::SetResourcePath(gametest::DataDir("effects"));
    engine::GameObject* g =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/Effects/TestManagerNoHammer"));
    auto* manager = g->GetComponent<EffectManager>();
    EXPECT_TRUE(errors.Has("EffectManager: no template for effect type 4"));
    EXPECT_EQ(manager->PlayEffect(EffectType::Hammer, Vector3::zero()), nullptr);
    // The gap concerns its own type alone, and the others still play.
    EXPECT_TRUE(manager->PlayEffect(EffectType::Explosion, Vector3::zero()));
    engine::Runtime::inst().Shutdown();
}
