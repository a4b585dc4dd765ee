#pragma once
// The names of the game's UI packages.

namespace ui {

struct UIPackageName {
    static constexpr const char* Preload = "Preload";
    static constexpr const char* GameMain = "GameMain";
};

}  // namespace ui
