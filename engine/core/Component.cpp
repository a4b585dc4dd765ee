/*
 * Gives a component access to its game object's data and turns changes of its enabled flag into
 * activation or deactivation by the runtime.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    MarkDestroyed();
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so a change made while constructing or under an inactive object
    // is kept without running anything now.
    if (!gameObject_ || Runtime::inst().constructing() || !gameObject_->activeInHierarchy()) return;
    if (on)
        Runtime::inst().ActivateComponent(this);
    else
        Runtime::inst().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace engine
