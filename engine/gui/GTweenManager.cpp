#include "engine/gui/GTweenManager.h"

#include <algorithm>

#include "engine/gui/LentBuffer.h"

namespace engine::gui {

GTweenManager& GTweenManager::inst() {
    static GTweenManager manager;
    return manager;
}

GTweenManager::GTweenManager() {
    // Their first storage, so that the first tweens of a level do not grow them.
    finishing_.reserve(kMaxSpare);
    spare_.reserve(kMaxSpare);
}

namespace {

bool Matches(const GTweener& t, const GObject* target, TweenPropType prop) {
    return !t.killed() && !t.completed() && t.target() == target &&
           (prop == TweenPropType::None || t.propType() == prop);
}

}  // namespace

int GTweenManager::Kill(const GObject* target, bool complete, TweenPropType prop) {
    if (!target) return 0;
    // A completion callback may start or kill tweens: the matches are gathered first, into a buffer
    // taken out while in use (a nested Kill gathers into its own). Most targets have none.
    std::vector<std::shared_ptr<GTweener>> matches;
    matches.swap(killing_);
    matches.clear();
    for (const auto& t : tweens_)
        if (Matches(*t, target, prop)) matches.push_back(t);
    int n = 0;
    for (const auto& t : matches) {
        if (Matches(*t, target, prop)) {
            t->Kill(complete);
            ++n;
        }
    }
    matches.clear();
    if (matches.capacity() > killing_.capacity()) killing_.swap(matches);
    return n;
}

std::shared_ptr<GTweener> GTweenManager::Find(const GObject* target, TweenPropType prop) const {
    if (!target) return nullptr;
    for (const auto& t : tweens_)
        if (Matches(*t, target, prop)) return t;
    return nullptr;
}

std::shared_ptr<GTweener> GTweenManager::Start(GTweenValue start, GTweenValue end, float duration) {
    std::shared_ptr<GTweener> t;
    if (spare_.empty()) {
        t = std::make_shared<GTweener>(start, end, duration);
    } else {
        t = std::move(spare_.back());
        spare_.pop_back();
        *t = GTweener(start, end, duration);
    }
    tweens_.push_back(t);
    return t;
}

void GTweenManager::Update(float scaledDelta, float unscaledDelta) {
    std::vector<std::shared_ptr<GTweener>> snapshot;
    snapshot.swap(stepping_);
    snapshot.assign(tweens_.begin(), tweens_.end());
    for (const auto& t : snapshot) t->Step(t->ignoreEngineTimeScale() ? unscaledDelta : scaledDelta);
    snapshot.clear();
    if (snapshot.capacity() > stepping_.capacity()) stepping_.swap(snapshot);
    // The finished ones leave the list first: letting go of their callbacks may kill or start tweens.
    auto finished = Borrow(finishing_);
    for (const auto& t : tweens_)
        if (t->killed() || t->completed()) finished.push_back(t);
    std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->completed(); });
    for (std::shared_ptr<GTweener>& t : finished) {
        if (t.use_count() != 1 || spare_.size() >= kMaxSpare) continue;
        *t = GTweener(GTweenValue(), GTweenValue(), 0);
        spare_.push_back(std::move(t));
    }
    GiveBack(finished, finishing_);
}

}  // namespace engine::gui
