#pragma once
// The state machine an Animator runs: parameters, states playing clips, and transitions between them.
// Stored as JSON ".controller" files (format in docs/ANIMATION.md). Read-only once loaded; every
// Animator keeps its own parameter values and playback.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If: bool true or trigger set; IfNot: bool false; Greater/Less: float or int against the threshold;
// Equals/NotEqual: int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = -1;                       // index into states()
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the source state
    float duration = 0.1f;             // cross-fade, seconds
    bool canTransitionToSelf = false;  // "any state" transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;  // none: the state holds the bones' rest pose
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;  // tried in order

    // Seconds of one pass; a state without a clip counts as one second long.
    float length() const { return motion ? motion->length() : 1.0f; }
    bool loop() const { return motion && motion->isLooping(); }
};

class AnimatorController : public Asset {
public:
    AnimatorController(std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorState> states,
                       std::vector<AnimatorStateTransition> anyStateTransitions, int defaultState);
    // Parses controller text, loading the clips by resource path; none with an error naming `source` and
    // the place when it is malformed. A missing clip is an error but leaves the state without motion.
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& source);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    // Tried before the current state's own transitions.
    const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return anyStateTransitions_; }
    int defaultState() const { return defaultState_; }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateTransition> anyStateTransitions_;
    int defaultState_;
};

}  // namespace engine
