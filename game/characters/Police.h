#pragma once
// The police officer: an enemy that takes its speed, damage and hit points from the level's police record.
#include "game/characters/Enemy.h"

namespace Game {

class Police : public Enemy {
    ENGINE_COMPONENT(Police)
public:
    void Awake() override;
};

}  // namespace Game
