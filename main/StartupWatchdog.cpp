/*
 * Checks the active scene in the BeginFrame phase and quits with a data error if the named scene
 * is still active at the deadline.
 */
#include "main/StartupWatchdog.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace wreckcrew {

void StartupWatchdog::Install(const std::string& scene, float minimumShowSeconds) {
    auto& runtime = engine::Runtime::inst();
    // Installed at 5 s with a 2 s minimum, the limit falls at 37 s of real time.
    const float deadline = engine::Time::realtimeSinceStartup() + minimumShowSeconds + kLimitSeconds;
    // The id is known only once AddSystem has returned, yet the lambda needs it to remove itself;
    // the shared int carries it there.
    auto id = std::make_shared<int>(0);
    *id = runtime.AddSystem(engine::Phase::BeginFrame, 0, [scene, deadline, id] {
        auto& rt = engine::Runtime::inst();
        if (rt.activeScene().name() != scene) {
            rt.RemoveSystem(*id);
            return;
        }
        if (engine::Time::realtimeSinceStartup() < deadline) return;
        engine::Log::Error("Scenes/", scene, ".scene: the start-up did not reach the game within ",
                           kLimitSeconds, " s; its objects or components are missing or repeated");
        engine::Application::QuitOnDataError();
        rt.RemoveSystem(*id);
    });
}

}  // namespace wreckcrew
