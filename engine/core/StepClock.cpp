#include "engine/core/StepClock.h"

namespace engine {

int StepClock::Advance(double seconds) {
    if (seconds > 0) owed_ += seconds;
    int steps = 0;
    while (owed_ + 1e-9 >= STEP && steps < maxSteps_) {
        owed_ -= STEP;
        ++steps;
    }
    // What is still owed beyond the cap is let go: the game slows down rather than catching up.
    if (owed_ >= STEP) owed_ = 0;
    if (owed_ < 0) owed_ = 0;
    return steps;
}

}  // namespace engine
