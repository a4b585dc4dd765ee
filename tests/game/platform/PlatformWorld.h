#pragma once
// A headless level for the platform tests: the fixture resources of tests/data/game/platform (a level
// table with a few small rooms, minimal worker and projectile templates), a building, the platform and,
// when asked, the iron ball. Preferences go to a temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "foundation/support/TempDir.h"

namespace Game {
class Building;
class IronBall;
class Room;
class WorkPlatform;
}  // namespace Game

namespace engine {
class GameObject;
}

class PlatformWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Starts the scene `scene` (its level record has the same name): building, platform, optionally the
    // ball, then one frame so that all of them have started.
    void StartLevel(const std::string& scene = "Game", bool withBall = false);
    // Runs `frames` frames of `dt` seconds.
    void Tick(int frames = 1, float dt = kFrame);
    // Runs frames until `seconds` of game time have passed.
    void RunFor(float seconds);

    Game::Room* TopRoom() const;
    // Top of the top room's roof.
    float RoofHeight() const;
    engine::GameObject* Spawn(const std::string& templatePath, engine::Vector3 pos = engine::Vector3::zero());

    Game::Building* building = nullptr;
    Game::WorkPlatform* platform = nullptr;
    Game::IronBall* ball = nullptr;

private:
    std::filesystem::path _dir;
    testing_support::TempDir scratch_{"wreckcrew-platform"};
    float _clock = 0;
};
