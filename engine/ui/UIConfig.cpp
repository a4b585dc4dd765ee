/*
 * Keeps one shared UIConfig, built on the first call of inst().
 */
#include "engine/ui/UIConfig.h"

namespace engine::ui {

UIConfig& UIConfig::inst() {
    static UIConfig config;
    return config;
}

}  // namespace engine::ui
