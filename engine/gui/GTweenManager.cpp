#include "engine/gui/GTweenManager.h"

#include <algorithm>

namespace engine::gui {

GTweenManager& GTweenManager::inst() {
    static GTweenManager manager;
    return manager;
}

namespace {

bool Matches(const GTweener& t, const GObject* target, TweenPropType prop) {
    return !t.killed() && !t.completed() && t.target() == target &&
           (prop == TweenPropType::None || t.propType() == prop);
}

}  // namespace

int GTweenManager::Kill(const GObject* target, bool complete, TweenPropType prop) {
    if (!target) return 0;
    // A completion callback may start or kill tweens: work on a copy.
    const auto snapshot = tweens_;
    int n = 0;
    for (const auto& t : snapshot) {
        if (Matches(*t, target, prop)) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

std::shared_ptr<GTweener> GTweenManager::Find(const GObject* target, TweenPropType prop) const {
    if (!target) return nullptr;
    for (const auto& t : tweens_)
        if (Matches(*t, target, prop)) return t;
    return nullptr;
}

void GTweenManager::Update(float scaledDelta, float unscaledDelta) {
    std::vector<std::shared_ptr<GTweener>> snapshot;
    snapshot.swap(stepping_);
    snapshot.assign(tweens_.begin(), tweens_.end());
    for (const auto& t : snapshot) t->Step(t->ignoreEngineTimeScale() ? unscaledDelta : scaledDelta);
    snapshot.clear();
    if (snapshot.capacity() > stepping_.capacity()) stepping_.swap(snapshot);
    std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->completed(); });
}

}  // namespace engine::gui
