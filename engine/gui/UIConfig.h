#pragma once
// Toolkit-wide settings the app chooses at start-up.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine::gui {

struct UIConfig {
    // Font of texts that name none (the localisation picks it per language).
    std::string defaultFont;
    // Plays the default click sound of buttons, with the button's volume scale; none: silent.
    std::function<void(float volumeScale)> buttonSound;
    float buttonSoundVolumeScale = 1;
    Color modalLayerColor{0, 0, 0, 0.4f};
    bool bringWindowToFrontOnClick = true;
    // Window pixels a finger travels before a scroll pane starts dragging (and cancels the click).
    float touchDragSensitivity = 10;
    bool defaultScrollBounceEffect = true;
    bool defaultScrollTouchEffect = true;
    Color linkColor{0.227f, 0.404f, 0.8f, 1};

    static UIConfig& inst();
};

}  // namespace engine::gui
