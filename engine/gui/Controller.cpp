/*
 * Holds page names and the index of the selected one. Selection by name is resolved to an index
 * and passes through SetSelectedIndex, where the new state is stored first, then the parent's
 * children are updated, then the listeners run. A controller without pages has index -1 and an
 * empty page name.
 */
#include "engine/gui/Controller.h"

#include "engine/core/Log.h"
#include "engine/gui/GComponent.h"

namespace engine::gui {
namespace {
// GetPageName returns a reference, so the fallback string must outlive the call.
const std::string kNone;
}

// The first page starts selected; this reads the member pages_, since the parameter has already
// been moved from.
Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)), selected_(pages_.empty() ? -1 : 0) {}

const std::string& Controller::GetPageName(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)] : kNone;
}

const std::string& Controller::selectedPage() const {
    return GetPageName(selected_);
}

const std::string& Controller::previousPage() const {
    return GetPageName(previous_);
}

int Controller::GetPageIndex(std::string_view page) const {
    for (int i = 0; i < pageCount(); ++i)
        if (pages_[static_cast<size_t>(i)] == page) return i;
    return -1;
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        Log::Warning("UI controller \"", name_, "\" has no page ", index);
        return;
    }
    // Selecting the current page again applies no gears and fires no event.
    if (index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    if (parent_) parent_->ApplyControllerToChildren(*this);
    EventContext ctx;
    ctx.sender = ctx.initiator = parent_;
    ctx.data = this;
    onChanged.Call(ctx);
}

void Controller::SetSelectedPage(std::string_view page) {
    const int i = GetPageIndex(page);
    if (i < 0) {
        Log::Warning("UI controller \"", name_, "\" has no page \"", page, "\"");
        return;
    }
    SetSelectedIndex(i);
}

}  // namespace engine::gui
