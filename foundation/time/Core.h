#pragma once
// The library's root component: one instance, kept across scene loads. It remembers the main thread,
// hosts the library's routines and advances the timer service every frame.
#include <thread>

#include "engine/core/Component.h"

namespace foundation {

class Core : public engine::Component {
    ENGINE_COMPONENT(Core)
public:
    // The registered instance, or null.
    static Core* inst() { return inst_; }
    // The registered instance, created on an object "Core" when there is none.
    static Core* Ensure();

    bool isDebug = false;
    bool isEditor = false;
    std::thread::id mainThreadID;
    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    static inline Core* inst_ = nullptr;
};

}  // namespace foundation
