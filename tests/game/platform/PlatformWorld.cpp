/*
 * Builds and drives the small level that the platform tests run in. SetUp prepares the resource
 * path, preferences and random seed, StartLevel then loads the scene's objects through Spawn, and
 * Tick advances the engine by hand with no real time involved. StartLevel has to come before the
 * height helpers are of use, since they read the building it sets.
 */
#include "PlatformWorld.h"

#include <unistd.h>

#include "../support/StubWindows.h"
#include "engine/core/FileRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/config/ConfigManager.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"

void PlatformWorld::SetUp() {
    _dir = scratch_.path();
    std::filesystem::create_directories(_dir);
    engine::PlayerPrefs::OpenAt(_dir / "prefs.sqlite");
    engine::FileRoots::SetResourcePath(std::string(WRECKCREW_TEST_DATA) + "/game/platform");
    // A fixed seed makes spawn positions and other random draws repeat from run to run.
    engine::Random::InitState(7);
    gametest::RegisterStubWindows();
}

void PlatformWorld::TearDown() {
    engine::Runtime::inst().Shutdown();
    engine::PlayerPrefs::Close();
}

engine::GameObject* PlatformWorld::Spawn(const std::string& templatePath, engine::Vector3 pos) {
    auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
    EXPECT_TRUE(prefab) << templatePath;
    // EXPECT_TRUE only records the failure and carries on, so a missing template still needs this
    // way out.
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab, pos, engine::Quaternion::identity());
}

void PlatformWorld::StartLevel(const std::string& scene, bool withBall) {
    engine::Runtime::inst().ResetActiveScene(scene);
    cfg::ConfigManager::inst().Reload();
    building = Spawn("Prefabs/TestBuilding")->GetComponent<Game::Building>();
    platform = Spawn("Prefabs/TestPlatform")->GetComponent<Game::WorkPlatform>();
    if (withBall) {
        ball = Spawn("Prefabs/TestBall")->GetComponent<Game::IronBall>();
        // Above the deck, as in the game.
        ball->transform()->SetParent(platform->transform(), false);
        ball->transform()->setLocalPosition(engine::Vector3(0, 8, 0));
    }
    Tick();
}

void PlatformWorld::Tick(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock keeps running across calls, so game time never jumps back within a test.
        _clock += dt;
        engine::Runtime::inst().Tick(dt, _clock);
    }
}

void PlatformWorld::RunFor(float seconds) {
    // Sixty float steps of 1/60 may add up to slightly less than 1; the small allowance keeps
    // RunFor(1.0f) from running one more frame.
    const float end = engine::Time::time() + seconds - 1e-4f;
    while (engine::Time::time() < end) Tick();
}

Game::Room* PlatformWorld::TopRoom() const {
    return building ? building->GetTopRoom() : nullptr;
}

float PlatformWorld::RoofHeight() const {
    Game::Room* room = TopRoom();
    return room ? room->transform()->position().y + room->height : 0.0f;
}
