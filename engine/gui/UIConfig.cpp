/*
 * Holds the toolkit's single settings object, built on first use.
 */
#include "engine/gui/UIConfig.h"

namespace engine::gui {

UIConfig& UIConfig::inst() {
    static UIConfig config;
    return config;
}

}  // namespace engine::gui
