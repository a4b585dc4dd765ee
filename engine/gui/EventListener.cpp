#include "engine/gui/EventListener.h"

#include <algorithm>

namespace engine::gui {

int EventListener::Add(Callback fn) {
    const int id = nextId_++;
    entries_.push_back({id, std::make_shared<Callback>(std::move(fn))});
    return id;
}

int EventListener::Add(std::function<void()> fn) {
    return Add(Callback([fn = std::move(fn)](EventContext&) { fn(); }));
}

bool EventListener::Remove(int id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

void EventListener::Call(EventContext& context) {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        const bool present =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
        if (present) (*e.fn)(context);
    }
}

}  // namespace engine::gui
