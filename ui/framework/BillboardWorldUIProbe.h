#pragma once
// A world UI probe whose component follows its object and always faces the main camera.
#include "ui/framework/ZefWorldUIProbe.h"

namespace ui {

class BillboardWorldUIProbe : public ZefWorldUIProbe {
    ENGINE_COMPONENT(BillboardWorldUIProbe)
public:
    void LateUpdate() override;
};

}  // namespace ui
