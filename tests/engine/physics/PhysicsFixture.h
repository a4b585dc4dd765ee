#pragma once
// Shared set-up of the physics tests: a headless world ticked one fixed step (0.02 s) per frame, object
// builders and a component that records trigger reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Writes "<own>+<other>" on enter and "<own>-<other>" on exit into a shared log; may run an action.
class ContactLog : public Component {
    ENGINE_COMPONENT(ContactLog)
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider*)> onEnter;
    void OnTriggerEnter(Collider* other) override {
        if (log) log->push_back(gameObject()->name() + "+" + other->gameObject()->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider* other) override {
        if (log) log->push_back(gameObject()->name() + "-" + other->gameObject()->name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    // The world's settings are process-wide: the reset between cases puts them back.
    void TearDown() override { Runtime::inst().Shutdown(); }

    // One frame of exactly one fixed step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_ += kStep;
            Runtime::inst().Tick(kStep, clock_);
        }
    }

    static GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                           bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(position);
        auto* box = g->AddComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return g;
    }

    static Rigidbody* Body(GameObject* g, bool kinematic = false, bool gravity = true) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->setIsKinematic(kinematic);
        rb->setUseGravity(gravity);
        return rb;
    }

    std::vector<std::string> log_;
    ContactLog* Listen(GameObject* g) {
        auto* l = g->AddComponent<ContactLog>();
        l->log = &log_;
        return l;
    }

private:
    float clock_ = 0.0f;
};

}  // namespace physics_test
