#pragma once
// A full-screen window that resizes when the space left by the bottom banner changes.

namespace ui {

class IAdaptFullWin {
public:
    virtual ~IAdaptFullWin() = default;
    virtual void ValidateSize() = 0;
};

}  // namespace ui
