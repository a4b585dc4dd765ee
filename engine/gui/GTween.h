#pragma once
// Starting value tweens and asking about them. The handle stays valid after the tween ends (it then answers
// completed() or killed()).
#include <memory>

#include "engine/gui/GTweener.h"

namespace engine::gui {

class GTween {
public:
    static std::shared_ptr<GTweener> To(float start, float end, float duration);
    static std::shared_ptr<GTweener> To(Vector2 start, Vector2 end, float duration);
    static bool IsTweening(const GObject* target, TweenPropType prop = TweenPropType::None);
    static void Kill(const GObject* target, bool complete = false, TweenPropType prop = TweenPropType::None);

private:
    static std::shared_ptr<GTweener> Start(GTweenValue start, GTweenValue end, float duration);
};

}  // namespace engine::gui
