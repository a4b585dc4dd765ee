#pragma once
// A full-screen window that hides while another full-screen window lies above it.

namespace ui {

class IOcclusionFullWin {
public:
    virtual ~IOcclusionFullWin() = default;
    virtual void OnOcclusUpdate(bool show) = 0;
    virtual bool IsOnClosing() = 0;
};

}  // namespace ui
