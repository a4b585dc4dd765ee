#pragma once
// A headless world for the motion components: frames of a fixed step, everything dropped after each test.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace motion_test {

class MotionWorld : public ::testing::Test {
protected:
    void TearDown() override {
        engine::TweenManager::inst().Clear();
        engine::Runtime::inst().Shutdown();
    }
    static void Run(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Runtime::inst().Tick(dt, 0);
    }
};

}  // namespace motion_test
