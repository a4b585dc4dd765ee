#pragma once
// The gameplay world with the effect fixtures of tests/data/game/effects: emoji, effect, ragdoll,
// character and transparent-room templates.
#include <memory>
#include <string>

#include "engine/core/FileRoots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/support/GameWorld.h"

namespace gametest {

class EffectsWorld : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        engine::FileRoots::SetResourcePath(DataDir("effects"));
    }
    engine::GameObject* Spawn(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? engine::Instantiate(prefab) : nullptr;
    }
    // A template written in the test itself.
    engine::GameObject* SpawnText(const std::string& json) {
        auto prefab = engine::Prefab::Parse(json, "test");
        EXPECT_TRUE(prefab);
        return prefab ? engine::Instantiate(*prefab) : nullptr;
    }
};

}  // namespace gametest
