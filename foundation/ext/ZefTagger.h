#pragma once
// Gives its object the tag written in the scene, when created.
#include <string>

#include "engine/core/Component.h"

namespace foundation {

class ZefTagger : public engine::Component {
    ENGINE_COMPONENT(ZefTagger)
public:
    std::string zefTag;

    void Awake() override;
    void Serialize(engine::Archive& a) override;
};

}  // namespace foundation
