#pragma once
// The start-up component of the first scene: prepares the library's services and drives the
// main-thread queue. Its object is kept across scene loads because the SDK layer posts to that queue
// for the whole process.
#include "engine/core/Component.h"

namespace app {

class PreloadInit : public engine::Component {
    ENGINE_COMPONENT(PreloadInit)
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static PreloadInit* instance() { return _instance; }

private:
    static inline PreloadInit* _instance = nullptr;
};

}  // namespace app
