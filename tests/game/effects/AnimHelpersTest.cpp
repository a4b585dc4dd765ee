/*
 * Tests two helpers for animated models. AnimTriggerEvent passes an operation name, sent by a clip
 * event on the model, to another object, and logs an error if that object is missing or does not
 * know the name. AnimationSetter plays a clip's state on the Animator beside it each time it is
 * enabled. Recorded calls, log lines and the animator's current state show the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/effects/AnimTriggerEvent.h"
#include "game/effects/EffectsWorld.h"

using Game::AnimTriggerEvent;

namespace {

// Records the operations called on it by name.
class Callee : public engine::Component {
public:
    bool ReceiveMessage(std::string_view method, std::string_view) override {
        // Just two names are accepted. Returning false for the rest lets the sender see that
        // nobody handled the message, which the unknown operation test relies on.
        if (method != "GenerateProjectile" && method != "Attack") return false;
        calls.emplace_back(method);
        return true;
    }
    std::vector<std::string> calls;
};

class AnimTriggerEventTest : public gametest::EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        target = engine::GameObject::Create("Worker");
        callee = target->AddComponent<Callee>();
        // The model sits below the worker, so the animation events arrive on a different object
        // from the one that holds the operations.
        model = engine::GameObject::Create("Model", target->transform());
        forwarder = model->AddComponent<AnimTriggerEvent>();
        // The link is set by hand. The forwarder calls the object named here, and clearing the
        // link later is what makes the missing object case.
        forwarder->obj = engine::Ref<engine::GameObject>(target);
    }
    engine::GameObject* target = nullptr;
    engine::GameObject* model = nullptr;
    Callee* callee = nullptr;
    AnimTriggerEvent* forwarder = nullptr;
};

}  // namespace

TEST_F(AnimTriggerEventTest, AClipEventTriggerCallsTheNamedOperationOnTheObject) {
    // Goes in by message name, as a clip event does, with the operation as its text argument. The
    // next line calls the method directly, and both must reach the callee in order.
    EXPECT_TRUE(model->SendMessage("Trigger", "GenerateProjectile"));
    EXPECT_TRUE(forwarder->Trigger("Attack"));
    EXPECT_EQ(callee->calls, (std::vector<std::string>{"GenerateProjectile", "Attack"}));
}

TEST_F(AnimTriggerEventTest, AnUnknownOperationOrAMissingObjectIsReported) {
    gametest::LogLines errors;
    EXPECT_FALSE(forwarder->Trigger("Dance"));
    EXPECT_TRUE(errors.Has("AnimTriggerEvent: Worker has no operation Dance"));
    // Emptying the reference separates the two failures: \"Attack\" is a known operation, so the
    // second error can only come from the missing object.
    forwarder->obj.reset();
    EXPECT_FALSE(forwarder->Trigger("Attack"));
    EXPECT_TRUE(errors.Has("AnimTriggerEvent: no object to call Attack on"));
    // Neither failed attempt may have left a recorded call.
    EXPECT_TRUE(callee->calls.empty());
}

class AnimationSetterTest : public gametest::EffectsWorld {};

TEST_F(AnimationSetterTest, PlaysTheStateNamedLikeItsClipWheneverEnabled) {
    engine::GameObject* g = SpawnText(R"({"name": "Dancer", "components": [
        {"type": "Animator", "controller": "Animations/Test/Resident"},
        {"type": "AnimationSetter", "_animationAsset": "Animations/Test/FearRun"}]})");
    auto* animator = g->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("FearRun"));
    // Leaves the clip's state first, so the last check can succeed only if switching the object
    // off and on starts \"FearRun\" again.
    animator->Play("Idle");
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("FearRun"));
}

TEST_F(AnimationSetterTest, WithoutAClipTheDefaultStateStays) {
    // With no clip named, the setter must leave the animator alone, so the controller's default
    // state \"Idle\" remains.
    engine::GameObject* g = SpawnText(R"({"name": "Idler", "components": [
        {"type": "Animator", "controller": "Animations/Test/Resident"}, {"type": "AnimationSetter"}]})");
    EXPECT_TRUE(g->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Idle"));
}
