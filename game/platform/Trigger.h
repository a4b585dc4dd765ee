#pragma once
// Development switch of the level scene: turning it on releases the iron ball (once per switch-on).
#include "engine/core/Component.h"

namespace Game {

class Trigger : public engine::Component {
    ENGINE_COMPONENT(Trigger)
public:
    bool ReleaseIronballTrigger = false;

    void Update() override;
    void Serialize(engine::Archive& a) override;

private:
    bool _last = false;
};

}  // namespace Game
