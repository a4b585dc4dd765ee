#pragma once
// A named set of pages of a component (a button's states, a panel's tabs). Changing the page applies
// the gears of the component's children and then tells the listeners.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/EventListener.h"

namespace engine::gui {

class GComponent;

class Controller {
public:
    Controller(std::string name, std::vector<std::string> pages);

    const std::string& name() const { return name_; }
    int selectedIndex() const { return selected_; }
    // An index outside the pages is ignored with a warning.
    void SetSelectedIndex(int index);
    // The name of the selected page ("" when there are no pages).
    const std::string& selectedPage() const;
    // A name that is not a page is ignored with a warning.
    void SetSelectedPage(std::string_view page);
    const std::string& previousPage() const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& GetPageName(int index) const;
    int GetPageIndex(std::string_view page) const;
    bool HasPage(std::string_view page) const { return GetPageIndex(page) >= 0; }
    GComponent* parent() const { return parent_; }

    // Fired after a change; the context's data holds this controller (Controller*).
    EventListener onChanged;

private:
    friend class GComponent;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0, previous_ = -1;
    GComponent* parent_ = nullptr;
};

}  // namespace engine::gui
