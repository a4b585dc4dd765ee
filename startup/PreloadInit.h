#pragma once
// The start-up component of the first scene: prepares the library's services, registers the windows,
// loads the "Preload" package and opens the first windows, and drives the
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

    // Loads the "Preload" package (kept for the process) unless it is there, then opens the first windows.
    static void LoadUIPack();
    // The banner root (when the build shows banners), then the preload window.
    static void OnUIPreladComplete();

private:
    static inline PreloadInit* _instance = nullptr;
};

}  // namespace app
