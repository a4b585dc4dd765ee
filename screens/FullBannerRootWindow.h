#pragma once
// The full-screen root (FULL_ROOT) that holds the bottom banner's place for the whole process.
#include "ui/framework/WindowExtend.h"

namespace Game {

class FullBannerRootWindow : public ui::WindowExtend {
public:
    explicit FullBannerRootWindow(const std::vector<std::any>& values = {});
};

}  // namespace Game
