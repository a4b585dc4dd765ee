#pragma once
// A stand-alone pop for any UI object: grow from nothing with a fade in, shrink away with a fade out.
#include <functional>

#include "engine/core/Math.h"

namespace engine::gui {
class GObject;
}

namespace ui {

class UIFadeProxy {
public:
    static inline engine::Vector2 vecStand{1, 1};

    static void FadeIn(engine::gui::GObject& ui, std::function<void()> calleeIn = {});
    static void FadeOut(engine::gui::GObject& ui, std::function<void()> calleeOut = {});
};

}  // namespace ui
