#pragma once
// Loads another scene once its own scene has started: lets a start-up scene hand over to the next one.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SceneAutoLoader : public Component {
    ENGINE_COMPONENT(SceneAutoLoader)
public:
    std::string scene;
    void Start() override;
    void Serialize(Archive& a) override;
};

}  // namespace engine
