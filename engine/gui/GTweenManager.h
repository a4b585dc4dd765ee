#pragma once
// Keeps the running value tweens of the toolkit and steps them once per frame (the stage calls it).
#include <memory>
#include <vector>

#include "engine/gui/GTweener.h"

namespace engine::gui {

class GTweenManager {
public:
    static GTweenManager& inst();
    GTweenManager();

    void Add(std::shared_ptr<GTweener> tweener) { tweens_.push_back(std::move(tweener)); }
    // A new running tween: a finished one nobody else holds is taken again, so that tweens started in
    // steady play allocate nothing.
    std::shared_ptr<GTweener> Start(GTweenValue start, GTweenValue end, float duration);
    // Tweens of `target` (of one property, unless None); `complete` jumps them to their end first.
    int Kill(const GObject* target, bool complete, TweenPropType prop = TweenPropType::None);
    std::shared_ptr<GTweener> Find(const GObject* target, TweenPropType prop = TweenPropType::None) const;

    void Update(float scaledDelta, float unscaledDelta);
    void Clear() {
        tweens_.clear();
        spare_.clear();
    }

private:
    std::vector<std::shared_ptr<GTweener>> tweens_;
    // The copy one update steps through (callbacks may start or kill tweens), kept between frames.
    std::vector<std::shared_ptr<GTweener>> stepping_;
    std::vector<std::shared_ptr<GTweener>> killing_;    // the matches one Kill works through, likewise
    std::vector<std::shared_ptr<GTweener>> finishing_;  // those one update retires, likewise
    std::vector<std::shared_ptr<GTweener>> spare_;      // finished, held by nobody else, reset
    static constexpr size_t kMaxSpare = 64;
};

}  // namespace engine::gui
