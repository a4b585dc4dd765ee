#pragma once
// A full-screen window that hides the full-screen windows below it (through UIStacker) and, unless it
// ignores adaptation, leaves the bottom banner's height (FixBottomHeight) free.
#include "ui/framework/IAdaptFullWin.h"
#include "ui/framework/IOcclusionFullWin.h"
#include "ui/framework/WindowExtend.h"

namespace ui {

class OcclusionFullWinExtend : public WindowExtend, public IOcclusionFullWin, public IAdaptFullWin {
public:
    explicit OcclusionFullWinExtend(const std::vector<std::any>& values = {});

    // The height the bottom banner takes; set by the banner placeholder.
    static inline float FixBottomHeight = 0;

    using WindowExtend::Close;
    // Marks it closing, shows the next full-screen window below, then closes fully.
    void Close() override;
    void OnOcclusUpdate(bool show) override;
    bool IsOnClosing() override { return _isClosing; }
    void ValidateSize() override;

protected:
    void OnInit() override;
    // Shows or hides the window itself; the base does nothing.
    virtual void OnUpdateOcclus(bool show);
    void ReMakeFullScreen();

    bool _isClosing = false;
    // A subclass clears it to follow FixBottomHeight.
    bool _ignoreAdapt = true;
};

}  // namespace ui
