#pragma once
// The toolkit's timers: per-frame callbacks, one-shot and repeating timers, on the scaled frame time
// or, when asked, on real time. The stage advances them once per frame. A timer fires at most once
// per frame; timers added while the timers run start in the next frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine::gui {

using TimerId = uint32_t;

class Timers {
public:
    static Timers& inst();
    Timers();

    // Fires `callback` every `interval` seconds, `repeat` times (0: until removed).
    TimerId Add(float interval, int repeat, std::function<void()> callback, bool realTime = false);
    // Calls `callback` with the frame's delta every frame until removed.
    TimerId AddUpdate(std::function<void(float delta)> callback, bool realTime = false);
    // Once, in the next frame.
    TimerId CallLater(std::function<void()> callback) { return Add(0, 1, std::move(callback)); }
    // False when no such timer is running (ids are never reused, so a stale id is harmless).
    bool Remove(TimerId id);
    bool Exists(TimerId id) const { return timers_.count(id) > 0 && !(id == running_ && removeRunning_); }

    void Update(float scaledDelta, float unscaledDelta);
    void Clear();

private:
    struct Timer {
        float interval = 0, elapsed = 0;
        int remaining = 0;  // 0: for ever
        bool realTime = false;
        std::function<void()> fire;
        std::function<void(float)> update;
    };
    using Map = std::map<TimerId, Timer>;
    TimerId Insert(Timer t);
    void Erase(TimerId id);

    Map timers_;  // by id: the order they were added
    // The nodes of removed timers, taken again by the next ones added, so that a timer added in play
    // allocates nothing; a few are made up front.
    std::vector<Map::node_type> spareNodes_;
    TimerId lastId_ = 0;
    // The timer whose callback runs: it stays in the map until the callback returns (so the callback is
    // called in place, not copied); removing it meanwhile only marks it.
    TimerId running_ = 0;
    bool removeRunning_ = false;
    // The ids of one update, kept so that a frame allocates nothing.
    std::vector<TimerId> scratchIds_;
    static constexpr std::size_t kSpareNodes = 16;
    static constexpr std::size_t kInitialIds = 64;
};

}  // namespace engine::gui
