/*
 * Points the engine's global resource root, log and clock at state owned by one test, and puts the
 * root and the log back afterwards. A test writes its files, loads a controller, then advances
 * time with Step, Frames or Seconds, which all end in Step and its running clock. A fixture that
 * overrides SetUp must call this one first, because Write needs the scratch folder. Messages
 * logged meanwhile collect in warnings and errors for the test to check.
 */
#pragma once
// A headless world for animation tests: clip and controller files in a scratch resource folder, frames
// driven by hand, log lines captured, and everything dropped after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/FileRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace animation_test {

// The default frame length, 60 frames a second.
inline constexpr float kFrame = 1.0f / 60.0f;

class AnimationWorld : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the full test name together keep test processes that run side by side
        // out of each other's folders.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Their names contain slashes, which would otherwise split the folder name into nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
        root_ =
            std::filesystem::temp_directory_path() / ("wc_anim_" + std::to_string(::getpid()) + "_" + name);
        // Clears what an interrupted run with the same process id may have left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previousRoot_ = engine::FileRoots::ResourcePath();
        engine::FileRoots::SetResourcePath(root_);
        engine::Time::Reset();
        // The lambda captures this, so the listener must be removed before the fixture is
        // destroyed. Other log levels are ignored.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }

    void TearDown() override {
        // The objects go first, while the listener, the loaded assets and the scratch files they
        // may use still exist. Unloading the assets then keeps the next test, which may use the
        // same paths, from being handed this test's controllers.
        engine::Runtime::inst().Shutdown();
        engine::Log::RemoveListener(listener_);
        engine::Resources::UnloadAll();
        engine::FileRoots::SetResourcePath(previousRoot_);
        std::filesystem::remove_all(root_);
    }

    // Writes a resource file, e.g. Write("Anim/Walk.anim", "{...}").
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path p = root_ / file;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load can follow.
        std::ofstream(p) << text;
    }

    std::shared_ptr<engine::AnimatorController> LoadController(const std::string& path) {
        return engine::Resources::Load<engine::AnimatorController>(path);
    }

    void Step(float dt) {
        // The tick takes both the step and the total time, so the total is summed here to keep the
        // two in agreement.
        clock_ += dt;
        engine::Runtime::inst().Tick(dt, clock_);
    }
    // Seconds ends up here too: 0.25 s becomes 15 frames of the default length.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    // Frames covering `seconds` (rounded to whole frames).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::vector<std::string> warnings, errors;

private:
    std::filesystem::path root_, previousRoot_;
    int listener_ = 0;
    float clock_ = 0.0f;
};

// Records the clip events that reach its object.
class EventRecorder : public engine::Component {
public:
    struct Call {
        std::string function, argument;
        float time;
    };
    std::vector<Call> calls;
    // Copies both texts, since the views need not outlive the call. The time noted is that of the
    // frame delivering the event, not the event's own time in the clip.
    bool ReceiveMessage(std::string_view method, std::string_view argument) override {
        calls.push_back(Call{std::string(method), std::string(argument), engine::Time::time()});
        return true;
    }
};

}  // namespace animation_test
