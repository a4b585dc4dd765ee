#pragma once
// Forwards named animation events to another object: the clip event "Trigger" with a function name
// calls that parameterless operation on `obj`.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class AnimTriggerEvent : public engine::Component {
    ENGINE_COMPONENT(AnimTriggerEvent)
public:
    // False when `obj` is missing or nothing on it answers `functionName`.
    bool Trigger(std::string_view functionName);

    bool ReceiveMessage(std::string_view method, std::string_view argument) override;
    void Serialize(engine::Archive& a) override;

    engine::Ref<engine::GameObject> obj;
};

}  // namespace Game
