#pragma once
// Resumable routines hosted on a component: a step function called once per frame (after the Update
// hooks) until it answers false. The first step runs at once, inside Start. A routine ends with its host:
// when the host is destroyed the routine is dropped and its `onHostLost` (if any) is called instead.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

namespace foundation {

class Routines {
public:
    using Step = std::function<bool()>;
    using Id = uint32_t;

    // 0 when the routine finished in its first step.
    static Id Start(engine::Component* host, Step step, std::function<void()> onHostLost = {});
    static void Stop(Id id);
    // Makes room for `count` routines more than run now, so that starting them in play allocates nothing.
    static void Reserve(size_t count);
};

}  // namespace foundation
