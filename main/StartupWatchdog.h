#pragma once
// The start-up scene must hand over to the game: damaged start-up data (a scene whose objects or
// components were removed, emptied or repeated) would otherwise leave the loading screen up for ever.
// Past the limit the run ends as a fatal data error naming the scene.
#include <string>

namespace wreckcrew {

class StartupWatchdog {
public:
    // Real seconds the start-up may take beyond the loading screen's chosen minimum.
    static constexpr float kLimitSeconds = 30.0f;

    // Watches from now on while `scene` is the active scene.
    static void Install(const std::string& scene, float minimumShowSeconds);
};

}  // namespace wreckcrew
