#pragma once
// The simulation's clock: it advances in fixed steps of STEP seconds in every mode. A windowed frame
// asks for the steps its real time has made due; past `maxStepsPerFrame` the rest is dropped, so a
// slow machine plays slower instead of spiralling into ever longer frames.
namespace engine {

class StepClock {
public:
    static constexpr float STEP = 1.0f / 60.0f;
    static constexpr int DEFAULT_MAX_STEPS = 4;

    explicit StepClock(int maxStepsPerFrame = DEFAULT_MAX_STEPS) : maxSteps_(maxStepsPerFrame) {}

    // Adds `seconds` of real time (negative counts as none); the steps due now.
    int Advance(double seconds);
    // The fraction of a step that has passed since the last one, in [0, 1).
    double fraction() const { return owed_ / STEP; }
    // The simulated seconds at the end of `step`, as every run counts them.
    static float SecondsAt(long long step) { return static_cast<float>(step) * STEP; }

private:
    int maxSteps_;
    double owed_ = 0;
};

}  // namespace engine
