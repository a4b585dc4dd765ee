#pragma once
// One keyframe of a transition: at `time` a child (by name; empty: the component itself) takes a value,
// or tweens from it to `endValue` over `duration`; a hook calls the callback set for its label.
#include <string>

#include "engine/gui/GTweenValue.h"
#include "engine/tween/Easing.h"

namespace engine::gui {

enum class TransitionActionType { XY, Size, Scale, Pivot, Alpha, Rotation, Color, Visible, Hook };

struct TransitionItem {
    float time = 0;
    std::string target;
    TransitionActionType type = TransitionActionType::XY;
    GTweenValue value;
    bool tween = false;
    GTweenValue endValue;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    std::string label;  // Hook
};

}  // namespace engine::gui
