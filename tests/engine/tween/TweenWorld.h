#pragma once
// A headless world for tween tests: frames of 1/60 s, and everything dropped after each test.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenWorld : public ::testing::Test {
protected:
    void TearDown() override {
        engine::TweenManager::inst().Clear();
        engine::Runtime::inst().Shutdown();
        engine::Time::setTimeScale(1.0f);
    }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            clock_ += dt;
            engine::Runtime::inst().Tick(dt, clock_);
        }
    }
    // Frames covering `seconds` (rounded to whole frames).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::Transform* MakeTransform(const char* name = "t", engine::Vector3 at = {}) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->setPosition(at);
        return g->transform();
    }

private:
    float clock_ = 0.0f;
};

}  // namespace tween_test
