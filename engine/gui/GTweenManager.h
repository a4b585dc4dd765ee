#pragma once
// Keeps the running value tweens of the toolkit and steps them once per frame (the stage calls it).
#include <memory>
#include <vector>

#include "engine/gui/GTweener.h"

namespace engine::gui {

class GTweenManager {
public:
    static GTweenManager& inst();

    void Add(std::shared_ptr<GTweener> tweener) { tweens_.push_back(std::move(tweener)); }
    // Tweens of `target` (of one property, unless None); `complete` jumps them to their end first.
    int Kill(const GObject* target, bool complete, TweenPropType prop = TweenPropType::None);
    std::shared_ptr<GTweener> Find(const GObject* target, TweenPropType prop = TweenPropType::None) const;

    void Update(float scaledDelta, float unscaledDelta);
    void Clear() { tweens_.clear(); }

private:
    std::vector<std::shared_ptr<GTweener>> tweens_;
    // The copy one update steps through (callbacks may start or kill tweens), kept between frames.
    std::vector<std::shared_ptr<GTweener>> stepping_;
};

}  // namespace engine::gui
