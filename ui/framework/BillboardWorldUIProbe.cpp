/*
 * Copies the main camera's rotation to the object, then realigns through Align2Global; without a
 * main camera the rotation stays as it is.
 */
#include "ui/framework/BillboardWorldUIProbe.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(BillboardWorldUIProbe);

void BillboardWorldUIProbe::LateUpdate() {
    if (const engine::Camera* cam = engine::Camera::main())
        transform()->setRotation(cam->transform()->rotation());
    Align2Global();
}

}  // namespace ui
