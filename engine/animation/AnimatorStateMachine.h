#pragma once
// One Animator's run of a controller: its parameter values, the playing state, the state it fades from,
// and the choice of transitions. Knows nothing of bones or objects.
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime =
        0;             // passes of the state so far: 0.5 halfway through the first, 2.25 into the third
    float length = 0;  // seconds of one pass
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class AnimatorStateMachine {
public:
    // Where a state is: seconds played (state speed included) now and before the last Advance.
    struct Playback {
        int state = -1;
        double time = 0, lastTime = 0;
    };

    // Starts the controller's default state with the parameters at their defaults; none stops everything.
    void Reset(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }

    // Index of the parameter of that name and type, or -1.
    int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    bool GetBool(int i) const { return values_[static_cast<size_t>(i)].b; }
    void SetFloat(int i, float v) { values_[static_cast<size_t>(i)].f = v; }
    void SetInt(int i, int v) { values_[static_cast<size_t>(i)].i = v; }
    // Bools and triggers.
    void SetBool(int i, bool v) { values_[static_cast<size_t>(i)].b = v; }

    // Moves the playing (and fading) state on by `dt` seconds of animator time.
    void Advance(float dt);
    // Takes at most one transition whose conditions (and exit time) hold, consuming its triggers.
    // Nothing is taken while a cross-fade runs.
    void EvaluateTransitions();
    // Jumps to a state at once, without a cross-fade.
    void Play(int state, float normalizedTime);

    const Playback& current() const { return current_; }
    // The state being faded out, valid while inTransition().
    const Playback& previous() const { return previous_; }
    bool inTransition() const { return previous_.state >= 0; }
    // Weight of the current state in the cross-fade, 1 when none runs.
    float fadeWeight() const;
    const AnimatorState* StateOf(const Playback& p) const;
    AnimatorStateInfo CurrentInfo() const;
    // Changes whenever the playing state is replaced, so that callers can tell a jump happened.
    unsigned generation() const { return generation_; }

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    bool ExitTimeReached(const AnimatorStateTransition& t) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void Take(const AnimatorStateTransition& t);

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
    Playback current_, previous_;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine
