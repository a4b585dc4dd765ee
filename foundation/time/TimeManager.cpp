/*
 * Counts the timers in _dicTimer down each frame and calls those that are due. Every way of adding
 * one ends in Insert, which appends with a rising id, so the table stays sorted and can be
 * searched by halves. Update first advances the whole table, copying due timers and erasing
 * finished ones, and then calls the copies, so callbacks may add or remove timers without
 * upsetting either loop. Nothing here locks, so calls belong on the thread that runs Update.
 */
#include "foundation/time/TimeManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/time/Core.h"

namespace foundation {
namespace {
// Relies on the table being in ascending id order; gives v.end() when the id is absent.
auto FindIt(std::vector<TimerStruct>& v, uint32_t id) {
    auto it = std::lower_bound(v.begin(), v.end(), id,
                               [](const TimerStruct& t, uint32_t i) { return t.timerId < i; });
    return (it != v.end() && it->timerId == id) ? it : v.end();
}
const engine::ResetWithProcess timersReset(&TimeManager::Reset);
}  // namespace

uint32_t TimeManager::Insert(float interval, Action callBack, TimerCall call, int repeatCount,
                             const void* target) {
    // Core's Update is what advances the timers, so one has to exist before a timer can fire.
    Core::Ensure();
    if (_dicTimer.capacity() < kReservedTimers) _dicTimer.reserve(kReservedTimers);
    TimerStruct t;
    t.timerId = ++_timeId;
    t.timerDelay = interval;
    t.callBack = std::move(callBack);
    t.call = std::move(call);
    t.repeatCount = repeatCount;
    t.target = target;
    t.curTime = interval;
    _dicTimer.push_back(std::move(t));
    return _timeId;
}

uint32_t TimeManager::Add(float interval, Action callBack, int repeatCount, const void* target) {
    return Insert(interval, std::move(callBack), nullptr, repeatCount, target);
}

uint32_t TimeManager::Add(float delaySecond, Action callBack, bool isLoop, const void* target) {
    // A repeat count below 1 means no end, so a loop is stored as 0.
    return Insert(delaySecond, std::move(callBack), nullptr, isLoop ? 0 : 1, target);
}

uint32_t TimeManager::CallLater(Action callback, const void* target) {
    // A frame of at least 1 ms uses up this delay, so the callback then runs in the next Update.
    return Insert(0.001f, std::move(callback), nullptr, 1, target);
}

uint32_t TimeManager::Schedule(float delaySecond, TimerCall callback, const void* target) {
    return Insert(delaySecond, nullptr, std::move(callback), 1, target);
}

// Returns how many timers hold the callback, even when removeAll is false and just the latest of
// them is erased: with three matches it returns 3 either way.
int TimeManager::Remove(const Action& callback, bool removeAll) {
    // An empty callback names no timer (the scheduled callables have none).
    if (!callback) return 0;
    int count = 0;
    size_t last = _dicTimer.size();
    for (size_t i = 0; i < _dicTimer.size(); ++i) {
        if (_dicTimer[i].callBack == callback) {
            ++count;
            last = i;
        }
    }
    if (count == 0) return 0;
    if (removeAll) {
        std::erase_if(_dicTimer, [&](const TimerStruct& t) { return t.callBack == callback; });
    } else {
        _dicTimer.erase(_dicTimer.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return count;
}

bool TimeManager::Remove(uint32_t timerId) {
    auto it = FindIt(_dicTimer, timerId);
    if (it == _dicTimer.end()) return false;
    _dicTimer.erase(it);
    return true;
}

void TimeManager::Remove(const void* target) {
    // Null would match each timer stored without a target, so it removes nothing.
    if (!target) return;
    std::erase_if(_dicTimer, [target](const TimerStruct& t) { return t.target == target; });
}

void TimeManager::ClearInvoke() {
    _dicTimer.clear();
}

void TimeManager::Reset() {
    _dicTimer.clear();
    _playingTime = 0;
    _fireBuffer.clear();
    _doneBuffer.clear();
    _timeId = 0;
}

const TimerStruct* TimeManager::Find(uint32_t timerId) {
    auto it = FindIt(_dicTimer, timerId);
    return it == _dicTimer.end() ? nullptr : &*it;
}

// A failing callBack takes all timers that share it along; a timer made by Schedule has none to
// compare and goes by its id.
void TimeManager::RemoveFailed(const TimerStruct& t) {
    if (t.callBack)
        Remove(t.callBack, true);
    else
        Remove(t.timerId);
}

void TimeManager::Update(float dt) {
    if (dt <= 0) return;
    _playingTime += dt;
    // The buffers are kept between frames; taken out while in use, so a nested update starts its own.
    std::vector<TimerStruct> fire;
    fire.swap(_fireBuffer);
    fire.clear();
    std::vector<uint32_t> done;  // ascending, as the table
    done.swap(_doneBuffer);
    done.clear();
    // As large as the table, so that they grow only when it did.
    fire.reserve(_dicTimer.capacity());
    done.reserve(_dicTimer.capacity());
    for (TimerStruct& t : _dicTimer) {
        t.curTime -= dt;
        if (t.curTime > 0) continue;
        // Copied, because a callback may add or remove timers and so move or erase the entry.
        fire.push_back(t);
        // Counts below 1 are never lowered. A count of 2 drops to 1 and is armed again, then drops
        // to 0 at the second firing and is done.
        if (t.repeatCount < 1 || --t.repeatCount != 0) {
            // Overshoot carries over: a delay of 1.0 at -0.25 restarts at 0.75. A delay of 0.1 at
            // -0.25 gives -0.15, which becomes 0, so missed intervals are dropped and the timer
            // fires once per update.
            t.curTime += t.timerDelay;
            if (t.curTime < 0) t.curTime = 0;
        } else {
            done.push_back(t.timerId);
        }
    }
    // Finished timers leave before any callback runs, so a callback looking up its own expired id
    // finds nothing.
    if (!done.empty()) {
        std::erase_if(_dicTimer, [&](const TimerStruct& t) {
            return std::binary_search(done.begin(), done.end(), t.timerId);
        });
    }
    for (const TimerStruct& t : fire) {
        try {
            if (t.callBack)
                t.callBack();
            else if (t.call)
                t.call();
        } catch (const std::exception& e) {
            RemoveFailed(t);
            engine::Log::Error("TimeManager: a timer callback failed and its timers are removed: ", e.what());
        } catch (...) {
            RemoveFailed(t);
            engine::Log::Error("TimeManager: a timer callback failed and its timers are removed");
        }
    }
    // Releases whatever the copied callbacks hold now instead of at the next update, while the
    // vector keeps its memory for reuse.
    fire.clear();
    _fireBuffer.swap(fire);
    _doneBuffer.swap(done);
}

}  // namespace foundation
