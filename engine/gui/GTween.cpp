/*
 * A thin static front to the one GTweenManager, which owns the running tweens; both To overloads
 * wrap their ends in GTweenValue and pass through Start.
 */
#include "engine/gui/GTween.h"

#include "engine/gui/GTweenManager.h"

namespace engine::gui {

std::shared_ptr<GTweener> GTween::Start(GTweenValue start, GTweenValue end, float duration) {
    return GTweenManager::inst().Start(start, end, duration);
}

std::shared_ptr<GTweener> GTween::To(float start, float end, float duration) {
    return Start(GTweenValue(start), GTweenValue(end), duration);
}
std::shared_ptr<GTweener> GTween::To(Vector2 start, Vector2 end, float duration) {
    return Start(GTweenValue(start), GTweenValue(end), duration);
}
bool GTween::IsTweening(const GObject* target, TweenPropType prop) {
    // Find skips killed and completed tweens and finds nothing for a null target, so both cases
    // give false.
    return GTweenManager::inst().Find(target, prop) != nullptr;
}
void GTween::Kill(const GObject* target, bool complete, TweenPropType prop) {
    GTweenManager::inst().Kill(target, complete, prop);
}

}  // namespace engine::gui
