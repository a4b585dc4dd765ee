/*
 * Plays states on a clock and picks transitions. A frame calls Advance first and
 * EvaluateTransitions after it, because exit times are judged on the span between lastTime and
 * time that Advance leaves behind. Take and Play replace the current state, and a previous_ with a
 * valid state is what marks a running cross-fade. The controller is held by bare pointer and must
 * stay alive until the next Reset.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimatorStateMachine::Reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    current_ = {};
    previous_ = {};
    fadeElapsed_ = fadeDuration_ = 0;
    // Counted up even when the controller is null, so callers notice the stop too.
    ++generation_;
    if (!controller) return;
    // One value per parameter in the controller's order, so a parameter index fits both lists.
    for (const AnimatorControllerParameter& p : controller->parameters())
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    current_.state = controller->defaultState();
}

// A parameter of another type is reported as -1 just like an unknown name, which keeps callers
// from setting a field its conditions do not read.
int AnimatorStateMachine::FindParameter(std::string_view name, AnimatorControllerParameterType type) const {
    if (!controller_) return -1;
    int i = controller_->FindParameter(name);
    return i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == type ? i : -1;
}

const AnimatorState* AnimatorStateMachine::StateOf(const Playback& p) const {
    return controller_ && p.state >= 0 ? &controller_->states()[static_cast<size_t>(p.state)] : nullptr;
}

void AnimatorStateMachine::Advance(float dt) {
    dt = std::max(dt, 0.0f);
    if (const AnimatorState* s = StateOf(current_)) {
        current_.lastTime = current_.time;
        current_.time += static_cast<double>(dt) * s->speed;
    }
    if (const AnimatorState* s = StateOf(previous_)) {
        previous_.lastTime = previous_.time;
        previous_.time += static_cast<double>(dt) * s->speed;
        fadeElapsed_ += dt;
    }
}

float AnimatorStateMachine::fadeWeight() const {
    if (!inTransition() || fadeDuration_ <= 0) return 1.0f;
    return std::min(1.0f, fadeElapsed_ / fadeDuration_);
}

// Needs a current state, which EvaluateTransitions has checked. Times are divided by the length to
// count in passes.
bool AnimatorStateMachine::ExitTimeReached(const AnimatorStateTransition& t) const {
    const double len = StateOf(current_)->length();
    const double from = current_.lastTime / len, to = current_.time / len;
    // From 1 up, the exit time is a total of passes and stays reached: 2.5 comes true halfway
    // through the third pass, and conditions may be met any time later.
    if (t.exitTime >= 1.0f) return to >= t.exitTime;
    // Below one pass the exit point recurs in every pass; it is reached when this step crosses it.
    const double k = std::max(0.0, std::ceil(from - t.exitTime));
    // The step includes its start but not its end, so landing exactly on the point counts in the
    // next step, once. With exitTime 0.75, a step from 1.7 to 1.8 gives k = 1 and 1.75 < 1.8,
    // which is reached; from 0.9 to 1.1 k is also 1, and 1.75 is not.
    return t.exitTime + k < to;
}

bool AnimatorStateMachine::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
                           AnimatorControllerParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float, so it is rounded to the nearest integer
                // before the exact comparison.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorStateMachine::EvaluateTransitions() {
    const AnimatorState* state = StateOf(current_);
    if (!state) return;
    if (inTransition()) {
        // Once the fade is over, the old state is dropped here and the same call may already start
        // the next transition.
        if (fadeElapsed_ < fadeDuration_) return;
        previous_ = {};
    }
    auto ready = [&](const AnimatorStateTransition& t) {
        return (!t.hasExitTime || ExitTimeReached(t)) && ConditionsHold(t);
    };
    for (const AnimatorStateTransition& t : controller_->anyStateTransitions()) {
        // Without this skip, an "any state" transition whose condition stays true would keep
        // restarting its own destination.
        if (t.destination == current_.state && !t.canTransitionToSelf) continue;
        if (ready(t)) return Take(t);
    }
    for (const AnimatorStateTransition& t : state->transitions)
        if (ready(t)) return Take(t);
}

// Clears every trigger named in the transition taken. Triggers of transitions not taken stay set
// and can fire later; bools are left as they are.
void AnimatorStateMachine::Take(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
            AnimatorControllerParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    if (t.duration > 0) {
        // Copied with its times, so the outgoing state plays on from where it was during the fade.
        previous_ = current_;
        fadeElapsed_ = 0;
        fadeDuration_ = t.duration;
    } else {
        previous_ = {};
    }
    current_ = Playback{t.destination, 0, 0};
    ++generation_;
}

void AnimatorStateMachine::Play(int state, float normalizedTime) {
    if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states().size())) return;
    double t =
        static_cast<double>(normalizedTime) * controller_->states()[static_cast<size_t>(state)].length();
    // Both times start at the target, so exit points before it do not count as crossed. For a
    // two-second state, 0.5 starts at 1.0 seconds. Parameters and set triggers are untouched.
    current_ = Playback{state, t, t};
    previous_ = {};
    ++generation_;
}

AnimatorStateInfo AnimatorStateMachine::CurrentInfo() const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(current_);
    if (!s) return info;
    // A view into the controller's own string, valid only as long as the controller is.
    info.name = s->name;
    info.length = s->length();
    info.normalizedTime = static_cast<float>(current_.time / info.length);
    info.speed = s->speed;
    info.loop = s->loop();
    return info;
}

}  // namespace engine
