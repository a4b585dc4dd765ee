/*
 * Keeps the pointer to the one active component and passes each frame's delta time to TimeManager.
 * Awake claims inst_; Update and OnDestroy compare against it, so a second component neither
 * advances the timers twice nor clears the pointer.
 */
#include "foundation/time/Core.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/core/SoleInstance.h"
#include "foundation/time/TimeManager.h"

namespace foundation {

ENGINE_REGISTER_COMPONENT(Core);

Core* Core::Ensure() {
    if (!inst_) engine::GameObject::Create("Core")->AddComponent<Core>();
    return inst_;
}

void Core::Awake() {
    if (!ClaimSoleInstance(inst_, this)) return;
    mainThreadID = std::this_thread::get_id();
}

void Core::Update() {
    if (inst_ == this) TimeManager::Update(engine::Time::deltaTime());
}

void Core::OnDestroy() {
    if (inst_ == this) inst_ = nullptr;
}

void Core::Serialize(engine::Archive& a) {
    a("isDebug", isDebug);
    a("isEditor", isEditor);
}

}  // namespace foundation
