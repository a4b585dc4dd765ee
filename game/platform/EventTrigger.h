#pragma once
// Development switches of the level scene: turning one on creates a worker on the platform. Each acts
// once per switch-on (its rising edge between frames).
#include "engine/core/Component.h"

namespace Game {

class EventTrigger : public engine::Component {
    ENGINE_COMPONENT(EventTrigger)
public:
    bool genDrill = false;
    bool genChain = false;
    bool genBomb = false;

    void Update() override;
    void Serialize(engine::Archive& a) override;

private:
    bool _lastDrill = false;
    bool _lastChain = false;
    bool _lastBomb = false;
};

}  // namespace Game
