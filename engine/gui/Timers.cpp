#include "engine/gui/Timers.h"

#include <algorithm>
#include <vector>

namespace engine::gui {

Timers& Timers::inst() {
    static Timers timers;
    return timers;
}

TimerId Timers::Add(float interval, int repeat, std::function<void()> callback, bool realTime) {
    Timer t;
    t.interval = interval < 0 ? 0 : interval;
    t.remaining = repeat < 0 ? 0 : repeat;
    t.realTime = realTime;
    t.fire = std::move(callback);
    timers_.emplace(++lastId_, std::move(t));
    return lastId_;
}

TimerId Timers::AddUpdate(std::function<void(float)> callback, bool realTime) {
    Timer t;
    t.realTime = realTime;
    t.update = std::move(callback);
    timers_.emplace(++lastId_, std::move(t));
    return lastId_;
}

bool Timers::Remove(TimerId id) {
    if (id != 0 && id == running_) {
        const bool wasRunning = !removeRunning_;
        removeRunning_ = true;
        return wasRunning;
    }
    return timers_.erase(id) > 0;
}

void Timers::Clear() {
    if (running_ == 0) {
        timers_.clear();
        return;
    }
    std::erase_if(timers_, [this](const auto& entry) { return entry.first != running_; });
    removeRunning_ = true;
}

void Timers::Update(float scaledDelta, float unscaledDelta) {
    // A callback may update the timers again: the outer run's state comes back after it.
    const TimerId outerRunning = running_;
    const bool outerRemoved = removeRunning_;
    std::vector<TimerId> ids;
    ids.swap(scratchIds_);
    ids.clear();
    for (const auto& [id, t] : timers_) ids.push_back(id);
    for (TimerId id : ids) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // removed by an earlier callback of this frame
        Timer& t = it->second;
        const float dt = t.realTime ? unscaledDelta : scaledDelta;
        bool last = false;
        if (!t.update) {
            t.elapsed += dt;
            // The tolerance lets a 1 s timer fire on the 60th frame of 1/60 s despite rounding.
            if (t.elapsed + 1e-5f < t.interval || (dt <= 0 && t.interval > 0)) continue;
            t.elapsed = std::max(0.0f, t.elapsed - t.interval);
            if (t.elapsed >= t.interval) t.elapsed = 0;  // a long frame fires once, not in a burst
            last = t.remaining > 0 && --t.remaining == 0;
        }
        running_ = id;
        removeRunning_ = false;
        if (t.update)
            t.update(dt);
        else if (t.fire)
            t.fire();
        running_ = 0;
        if (last || removeRunning_) timers_.erase(id);
    }
    running_ = outerRunning;
    removeRunning_ = outerRemoved;
    if (ids.capacity() > scratchIds_.capacity()) scratchIds_.swap(ids);
}

}  // namespace engine::gui
