#pragma once
// A list of callbacks for one event of one object. Callbacks may add or remove callbacks (their own
// included) while it calls them: one removed during a call is not called afterwards, one added is
// called from the next event on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/gui/EventContext.h"

namespace engine::gui {

class EventListener {
public:
    using Callback = std::function<void(EventContext&)>;

    // Returns an id for Remove.
    int Add(Callback fn);
    int Add(std::function<void()> fn);
    bool Remove(int id);
    void Clear() { entries_.clear(); }
    bool isEmpty() const { return entries_.empty(); }

    void Call(EventContext& context);

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine::gui
