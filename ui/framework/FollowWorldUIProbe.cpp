/*
 * Registers the component; its late update is defined in the class itself.
 */
#include "ui/framework/FollowWorldUIProbe.h"

#include "engine/core/ComponentRegistry.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(FollowWorldUIProbe);

}  // namespace ui
