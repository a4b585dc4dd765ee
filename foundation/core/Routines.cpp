/*
 * Holds the running routines in one list and steps them from a system added on first use. Start
 * runs the first step itself and stores the routine only if it wants more; Resume runs the later
 * steps. Ending a routine only marks it, and Resume erases marked entries after its loop, so
 * indices stay valid while steps start or stop others.
 */
#include "foundation/core/Routines.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace foundation {
namespace {
struct Routine {
    Routines::Id id;
    engine::Ref<engine::Component> host;
    Routines::Step step;
    std::function<void()> onHostLost;
    int64_t startFrame;
    bool stopped = false;
};
struct State {
    std::vector<Routine> running;
    Routines::Id nextId = 1;
    bool systemAdded = false;
};
State& S() {
    static State s;
    return s;
}

void Resume() {
    State& s = S();
    // A routine's second step is in the frame after its start; lost-host callbacks run after the sweep.
    size_t n = s.running.size();
    std::vector<std::function<void()>> lost;
    // Routines added by steps during the loop lie past n and wait for the next frame.
    for (size_t i = 0; i < n; ++i) {
        Routine& r = s.running[i];
        if (r.stopped || r.startFrame == engine::Time::frameCount()) continue;
        if (!r.host) {
            r.stopped = true;
            if (r.onHostLost) lost.push_back(std::move(r.onHostLost));
            continue;
        }
        Routines::Step step = r.step;  // the step may start routines, which moves the vector
        // A new copy runs each frame, so progress that a step must keep belongs behind a pointer
        // or reference, not in its by-value captures.
        bool more = step();
        // Indexed afresh, since r may dangle once the step has grown the vector.
        if (!more) s.running[i].stopped = true;
    }
    std::erase_if(s.running, [](const Routine& r) { return r.stopped; });
    for (auto& f : lost) f();
}
}  // namespace

Routines::Id Routines::Start(engine::Component* host, Step step, std::function<void()> onHostLost) {
    State& s = S();
    if (!engine::IsAlive(host)) {
        engine::Log::Error("Routines: cannot start a routine on a missing host");
        if (onHostLost) onHostLost();
        return 0;
    }
    if (!s.systemAdded) {
        s.systemAdded = true;
        engine::Runtime::inst().AddSystem(engine::Phase::AfterUpdate, 0, Resume);
    }
    // A routine that finishes at once is not stored. Ids start at 1, so passing this 0 to Stop
    // matches nothing.
    if (!step()) return 0;
    Id id = s.nextId++;
    s.running.push_back(Routine{id, engine::Ref<engine::Component>(host), std::move(step),
                                std::move(onHostLost), engine::Time::frameCount()});
    return id;
}

void Routines::Reserve(size_t count) {
    std::vector<Routine>& running = S().running;
    running.reserve(running.size() + count);
}

void Routines::Stop(Id id) {
    for (Routine& r : S().running)
        if (r.id == id) r.stopped = true;
}

}  // namespace foundation
