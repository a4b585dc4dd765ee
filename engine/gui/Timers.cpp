/*
 * Keeps timers in a map ordered by id and runs the due ones in Update. Each update walks a
 * snapshot of the ids and looks every one up again, so callbacks may add or remove timers freely.
 * Add and AddUpdate take a map node from spareNodes_ when there is one, and Erase hands it back.
 */
#include "engine/gui/Timers.h"

#include <algorithm>
#include <vector>

namespace engine::gui {

Timers& Timers::inst() {
    static Timers timers;
    return timers;
}

Timers::Timers() {
    scratchIds_.reserve(kInitialIds);
    spareNodes_.reserve(kSpareNodes);
    // Key 0 is free for making the spare nodes, because real ids start at 1.
    for (std::size_t i = 0; i < kSpareNodes; ++i) {
        timers_.emplace(0, Timer{});
        spareNodes_.push_back(timers_.extract(0));
    }
}

TimerId Timers::Insert(Timer t) {
    ++lastId_;
    if (spareNodes_.empty()) {
        timers_.emplace(lastId_, std::move(t));
        return lastId_;
    }
    Map::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key() = lastId_;
    node.mapped() = std::move(t);
    timers_.insert(std::move(node));
    return lastId_;
}

void Timers::Erase(TimerId id) {
    Map::node_type node = timers_.extract(id);
    if (node.empty()) return;
    node.mapped() = Timer{};  // the callback's captures go now, as with an erase
    // Stops at the reserved capacity, so the spare list does not grow; further nodes are simply
    // freed.
    if (spareNodes_.size() < spareNodes_.capacity()) spareNodes_.push_back(std::move(node));
}

TimerId Timers::Add(float interval, int repeat, std::function<void()> callback, bool realTime) {
    Timer t;
    t.interval = interval < 0 ? 0 : interval;
    t.remaining = repeat < 0 ? 0 : repeat;
    t.realTime = realTime;
    t.fire = std::move(callback);
    return Insert(std::move(t));
}

TimerId Timers::AddUpdate(std::function<void(float)> callback, bool realTime) {
    Timer t;
    t.realTime = realTime;
    t.update = std::move(callback);
    return Insert(std::move(t));
}

bool Timers::Remove(TimerId id) {
    if (id != 0 && id == running_) {
        // The first removal during the callback returns true and later ones false, as if the timer
        // had gone at once.
        const bool wasRunning = !removeRunning_;
        removeRunning_ = true;
        return wasRunning;
    }
    if (timers_.count(id) == 0) return false;
    Erase(id);
    return true;
}

void Timers::Clear() {
    if (running_ == 0) {
        timers_.clear();
        return;
    }
    // The running timer must stay, or its callback would be destroyed while executing; Update
    // erases it afterwards.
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
            // The excess carries over: at interval 0.5, a frame of 0.6 leaves 0.1 for the next
            // round. A frame of 1.3 would leave 0.8, which is dropped to 0.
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
        if (last || removeRunning_) Erase(id);
    }
    running_ = outerRunning;
    removeRunning_ = outerRemoved;
    if (ids.capacity() > scratchIds_.capacity()) scratchIds_.swap(ids);
}

}  // namespace engine::gui
