/*
 * Stores callbacks under increasing ids and calls them in the order they were added. Call walks a
 * snapshot but checks each id against the live list before running it.
 */
#include "engine/gui/EventListener.h"

#include <algorithm>

#include "engine/gui/LentBuffer.h"

namespace engine::gui {

int EventListener::Add(Callback fn) {
    const int id = nextId_++;
    entries_.push_back({id, std::make_shared<Callback>(std::move(fn))});
    return id;
}

int EventListener::Add(std::function<void()> fn) {
    // The adapter drops the context, so both kinds of callback share one list.
    return Add(Callback([fn = std::move(fn)](EventContext&) { fn(); }));
}

bool EventListener::Remove(int id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

void EventListener::Call(EventContext& context) {
    // Handlers may add or remove listeners: the entries are walked in a lent copy.
    static std::vector<Entry> spare = ReservedSpare<decltype(spare)>();
    auto snapshot = Borrow(spare);
    snapshot.assign(entries_.begin(), entries_.end());
    for (const Entry& e : snapshot) {
        const bool present =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
        // The snapshot shares ownership of the function, so a callback that removes itself stays
        // alive until it returns.
        if (present) (*e.fn)(context);
    }
    GiveBack(snapshot, spare);
}

}  // namespace engine::gui
