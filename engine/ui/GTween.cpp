/*
 * Starts, finds and ends tweens through the one shared TweenManager, so no state is kept here.
 * Both To overloads widen their ends to TweenValue and go through Start.
 */
#include "engine/ui/GTween.h"

#include "engine/ui/TweenManager.h"

namespace engine::ui {

std::shared_ptr<GTweener> GTween::Start(TweenValue start, TweenValue end, float duration) {
    // The manager and the caller get the same tweener, which is registered before it is returned.
    auto t = std::make_shared<GTweener>(start, end, duration);
    TweenManager::inst().Add(t);
    return t;
}

std::shared_ptr<GTweener> GTween::To(float start, float end, float duration) {
    return Start(TweenValue(start), TweenValue(end), duration);
}
std::shared_ptr<GTweener> GTween::To(Vector2 start, Vector2 end, float duration) {
    return Start(TweenValue(start), TweenValue(end), duration);
}
bool GTween::IsTweening(const GObject* target, TweenPropType prop) {
    return TweenManager::inst().Find(target, prop) != nullptr;
}
void GTween::Kill(const GObject* target, bool complete, TweenPropType prop) {
    TweenManager::inst().Kill(target, complete, prop);
}

}  // namespace engine::ui
