/*
 * Keeps an ordered listener list per event type and delivers posted events to it. Sending only
 * posts a closure that owns the payload; Deliver looks the listeners up when that closure runs, so
 * an event with none by then is lost.
 */
#include "sdk/ThirdEvent.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "sdk/ThirdThread.h"

namespace ThirdSdk {

void ThirdEvent::AddListener(int32_t eventType, ThirdEventListener listener) {
    if (!listener) return;
    auto& lst = _list[eventType];
    // Adding a listener again moves it to the end of the calling order.
    lst.erase(std::remove(lst.begin(), lst.end(), listener), lst.end());
    lst.push_back(std::move(listener));
}

void ThirdEvent::RemoveListener(int32_t eventType, const ThirdEventListener& listener) {
    auto it = _list.find(eventType);
    if (it == _list.end()) return;
    auto& lst = it->second;
    auto pos = std::find(lst.rbegin(), lst.rend(), listener);
    // A reverse iterator's base lies one past its element, hence the step first: a match at index
    // 1 has base 2, and next gives base 1.
    if (pos != lst.rend()) lst.erase(std::next(pos).base());
    // HasListener only checks for the key, so empty lists must go.
    if (lst.empty()) _list.erase(it);
}

void ThirdEvent::SendEvent(int32_t eventType, std::any payload) {
    ThirdThread::inst().MainThreadRun(
        foundation::Action([this, eventType, payload = std::move(payload)] { Deliver(eventType, payload); }));
}

void ThirdEvent::Deliver(int32_t eventType, const std::any& payload) {
    auto it = _list.find(eventType);
    if (it == _list.end()) return;
    // A copy: listeners may attach or remove listeners of this event while it is delivered.
    const std::vector<ThirdEventListener> listeners = it->second;
    for (const auto& l : listeners) {
        try {
            l(payload);
        } catch (const std::exception& e) {
            engine::Log::Error("ThirdEvent: a listener of event ", eventType, " failed: ", e.what());
        } catch (...) {
            engine::Log::Error("ThirdEvent: a listener of event ", eventType, " failed");
        }
    }
}

}  // namespace ThirdSdk
