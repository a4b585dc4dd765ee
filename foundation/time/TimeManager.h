#pragma once
// Delayed and repeating callbacks in the game's scaled time, fired on the main thread.
//
// A timer fires at most once per frame: after a long frame it fires once and its next firing is due at
// once (the next frame). Nothing advances while the game's time scale is 0. Adding a timer makes sure the
// library's root component (Core) exists, which advances the service every frame. The table survives
// scene loads, so owners remove their timers when they go (Remove(target), Remove(callback, ...)).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/time/TimerStruct.h"

namespace foundation {

class TimeManager {
public:
    static uint32_t Add(float interval, Action callBack, int repeatCount, const void* target = nullptr);
    // Once, or for ever when isLoop.
    static uint32_t Add(float delaySecond, Action callBack, bool isLoop = false,
                        const void* target = nullptr);
    // Once, at the next frame.
    static uint32_t CallLater(Action callback, const void* target = nullptr);
    // Once, after delaySecond, with the callable kept inside the timer: nothing is allocated, for timers
    // made in steady play. It goes with Remove(timerId) or Remove(target), not by its callback.
    static uint32_t Schedule(float delaySecond, TimerCall callback, const void* target = nullptr);

    // The number of timers with this callback; all of them go with removeAll, else only the last one. An
    // empty callback names none.
    static int Remove(const Action& callback, bool removeAll);
    static bool Remove(uint32_t timerId);
    // Every timer of this owner; a null owner does nothing.
    static void Remove(const void* target);
    static void ClearInvoke();

    static void Update(float _deltaTime);
    static float GetPlayingTime() { return _playingTime; }
    static size_t Count() { return _dicTimer.size(); }
    static const TimerStruct* Find(uint32_t timerId);
    // No timer, no time played, as in a fresh process.
    static void Reset();

private:
    static uint32_t Insert(float interval, Action callBack, TimerCall call, int repeatCount,
                           const void* target);
    // A failed callback's timers: all with its callback, or the one timer of a scheduled callable.
    static void RemoveFailed(const TimerStruct& t);
    // The table's first storage: enough for the timers of a busy level, so steady play does not grow it.
    static constexpr size_t kReservedTimers = 256;

    // Ordered by id (ids only grow), which is the order timers were added.
    static inline std::vector<TimerStruct> _dicTimer;
    static inline float _playingTime = 0;
    static inline std::vector<TimerStruct> _fireBuffer;
    static inline std::vector<uint32_t> _doneBuffer;
    static inline uint32_t _timeId = 0;
};

}  // namespace foundation
