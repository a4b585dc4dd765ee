#pragma once
// A world UI probe whose component moves and turns with its object after all movement of a frame.
#include "ui/framework/ZefWorldUIProbe.h"

namespace ui {

class FollowWorldUIProbe : public ZefWorldUIProbe {
    ENGINE_COMPONENT(FollowWorldUIProbe)
public:
    void LateUpdate() override { Align2Global(); }
};

}  // namespace ui
