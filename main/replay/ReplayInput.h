#pragma once
// Feeds a recorded run's input back, step by step, through the same entry points the window and the
// bot use, so that the simulation cannot tell a replay from the run it came from.
#include <cstdint>
#include <vector>

#include "engine/core/InputLog.h"

namespace wreckcrew {

class ReplayInput {
public:
    explicit ReplayInput(std::vector<engine::InputEvent> events) : events_(std::move(events)) {}
    // Applies every event of `step`; call just before that step runs, with steps in order.
    void Feed(uint32_t step);

private:
    static void Apply(const engine::InputEvent& e);

    std::vector<engine::InputEvent> events_;
    size_t next_ = 0;
};

}  // namespace wreckcrew
