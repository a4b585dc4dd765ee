/*
 * Builds an AnimatorController from JSON text and answers lookups by name on the finished object.
 * ControllerReader works in an order set by the references in the text: parameters and state names
 * first, then the states with their transitions, which turn those names into indices. Structural
 * errors make the whole parse return null, while a motion clip that cannot be loaded is only
 * reported. The finished controller takes over the reader's vectors by move, so the indices in its
 * transitions and conditions stay valid as long as the order of those vectors is kept.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AssetJson.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Pairs the spelling used in the text with the enum value; ReadCondition searches this table, so a
// mode without an entry here is refused as unknown.
struct ModeName {
    const char* name;
    Mode mode;
};
constexpr ModeName kModes[] = {{"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
                               {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};

// Tells whether a condition mode makes sense for a parameter type. Checking at load turns a
// mismatch such as "greater" on a bool into an error. Floats have no equality modes, and "ifNot"
// is for bools only, not triggers.
bool ModeFits(Mode m, Type t) {
    switch (m) {
        case Mode::If:
            return t == Type::Bool || t == Type::Trigger;
        case Mode::IfNot:
            return t == Type::Bool;
        case Mode::Greater:
        case Mode::Less:
            return t == Type::Float || t == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return t == Type::Int;
    }
    return false;
}

// Holds the partly built controller while one text is read. Read moves the vectors out at the end,
// so a reader serves for a single text.
class ControllerReader {
public:
    explicit ControllerReader(const std::string& source) : in_(source) {}

    std::shared_ptr<AnimatorController> Read(const std::string& text) {
        nlohmann::json j;
        if (!in_.ParseObject(text, j)) return nullptr;
        // Both must come before any transition is read: a state may lead to one listed after it,
        // and conditions refer to parameters by index.
        if (!ReadParameters(j) || !ReadStateNames(j)) return nullptr;
        // The non-const operator[] would insert a null for an absent key, but ReadStateNames has
        // already made sure that a non-empty list is there.
        const nlohmann::json& states = j["states"];
        // ReadStateNames added exactly one state per entry, so states_[i] belongs to states[i].
        // The vector does not grow any more, which keeps the reference passed to ReadState valid.
        for (size_t i = 0; i < states.size(); ++i)
            if (!ReadState(states[i], states_[i], "states[" + std::to_string(i) + "]")) return nullptr;
        const nlohmann::json* any = nullptr;
        if (!in_.ReadList(j, "anyStateTransitions", any, "controller")) return nullptr;
        std::vector<AnimatorStateTransition> anyTransitions;
        if (any && !ReadTransitions(*any, anyTransitions, "anyStateTransitions")) return nullptr;

        // Without a "defaultState" the first listed state is the start. The index 0 is valid
        // because at least one state is required.
        int defaultState = 0;
        std::string defaultName;
        if (!in_.ReadString(j, "defaultState", defaultName, "controller")) return nullptr;
        // The lookup runs only for a non-empty name; its result is stored in defaultState and
        // tested in the same expression.
        if (!defaultName.empty() && (defaultState = FindState(defaultName)) < 0)
            return in_.FailNull<AnimatorController>("defaultState", "no state \"" + defaultName + "\"");
        return std::make_shared<AnimatorController>(std::move(parameters_), std::move(states_),
                                                    std::move(anyTransitions), defaultState);
    }

private:
    // Searches what has been read so far, returning -1 if the name is absent. ReadStateNames uses
    // it to find duplicates while the list is still growing; transitions use it once the list is
    // complete.
    int FindState(const std::string& name) const {
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].name == name) return static_cast<int>(i);
        return -1;
    }
    int FindParameter(const std::string& name) const {
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Fills parameters_ in text order; a parameter's position becomes the index that conditions
    // store. An absent list is accepted, but then any condition fails for want of a parameter.
    bool ReadParameters(const nlohmann::json& j) {
        const nlohmann::json* list = nullptr;
        if (!in_.ReadList(j, "parameters", list, "controller")) return false;
        for (size_t i = 0; list && i < list->size(); ++i) {
            const std::string at = "parameters[" + std::to_string(i) + "]";
            const nlohmann::json& p = (*list)[i];
            if (!p.is_object()) return in_.Fail(at, "an object is expected");
            AnimatorControllerParameter param;
            std::string type;
            if (!in_.ReadString(p, "name", param.name, at, true) ||
                !in_.ReadString(p, "type", type, at, true))
                return false;
            // Names must be unique, since a lookup returns the first match and a second parameter
            // of that name could never be reached.
            if (FindParameter(param.name) >= 0)
                return in_.Fail(at, "a second parameter \"" + param.name + "\"");
            bool ok = true;
            if (type == "float") {
                param.type = Type::Float;
                // The default is read into the field that matches the type, so a text value of the
                // wrong kind is an error and the other default fields keep their initial values.
                ok = in_.ReadFloat(p, "default", param.defaultFloat, at);
            } else if (type == "int") {
                param.type = Type::Int;
                ok = in_.ReadInt(p, "default", param.defaultInt, at);
            } else if (type == "bool") {
                param.type = Type::Bool;
                ok = in_.ReadBool(p, "default", param.defaultBool, at);
            } else if (type == "trigger") {
                // No "default" is read for a trigger; one present in the text is ignored.
                param.type = Type::Trigger;
            } else {
                return in_.Fail(
                    at, "\"type\" must be \"float\", \"int\", \"bool\" or \"trigger\", not \"" + type + "\"");
            }
            if (!ok) return false;
            parameters_.push_back(std::move(param));
        }
        return true;
    }

    // First pass over the states, which records names only. With "Idle" and "Run" listed, a
    // transition inside "Idle" can then resolve "Run" to index 1 although that state's own details
    // are still unread.
    bool ReadStateNames(const nlohmann::json& j) {
        const nlohmann::json* list = nullptr;
        if (!in_.ReadList(j, "states", list, "controller")) return false;
        if (!list || list->empty()) return in_.Fail("controller", "needs at least one state in \"states\"");
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "states[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) return in_.Fail(at, "an object is expected");
            AnimatorState s;
            if (!in_.ReadString((*list)[i], "name", s.name, at, true)) return false;
            if (FindState(s.name) >= 0) return in_.Fail(at, "a second state \"" + s.name + "\"");
            states_.push_back(std::move(s));
        }
        return true;
    }

    // Second pass, which completes a state already named. The speed may not be negative, and a
    // state needs neither a motion nor transitions.
    bool ReadState(const nlohmann::json& s, AnimatorState& state, const std::string& at) {
        if (!in_.ReadFloat(s, "speed", state.speed, at, false, 0.0f)) return false;
        std::string motion;
        if (!in_.ReadString(s, "motion", motion, at)) return false;
        if (!motion.empty()) {
            state.motion = Resources::Load<AnimationClip>(motion);
            // The result of Fail is dropped on purpose: the problem is reported, but the state
            // stays with a null motion and reading goes on. Code that uses a state's motion must
            // therefore allow for null.
            if (!state.motion) in_.Fail(at, "clip \"" + motion + "\" not found; the state plays no motion");
        }
        const nlohmann::json* list = nullptr;
        if (!in_.ReadList(s, "transitions", list, at)) return false;
        return !list || ReadTransitions(*list, state.transitions, at + ".transitions");
    }

    // Shared by the states' own transitions and the any-state list; `where` only serves to name
    // the place in messages. The order in the text is kept in `out`.
    bool ReadTransitions(const nlohmann::json& list, std::vector<AnimatorStateTransition>& out,
                         const std::string& where) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const nlohmann::json& t = list[i];
            if (!t.is_object()) return in_.Fail(at, "an object is expected");
            AnimatorStateTransition tr;
            std::string to;
            if (!in_.ReadString(t, "to", to, at, true) ||
                !in_.ReadBool(t, "hasExitTime", tr.hasExitTime, at) ||
                !in_.ReadFloat(t, "exitTime", tr.exitTime, at, false, 0.0f) ||
                !in_.ReadFloat(t, "duration", tr.duration, at, false, 0.0f) ||
                !in_.ReadBool(t, "canTransitionToSelf", tr.canTransitionToSelf, at))
                return false;
            // Resolves the name to an index, so no destination in a finished controller is -1.
            if ((tr.destination = FindState(to)) < 0) return in_.Fail(at, "no state \"" + to + "\"");
            const nlohmann::json* conditions = nullptr;
            if (!in_.ReadList(t, "conditions", conditions, at)) return false;
            for (size_t c = 0; conditions && c < conditions->size(); ++c)
                if (!ReadCondition((*conditions)[c], tr, at + ".conditions[" + std::to_string(c) + "]"))
                    return false;
            // Checked after the conditions are read, because either one is enough: a transition
            // with an exit time may have no conditions, and one with conditions needs no exit
            // time.
            if (tr.conditions.empty() && !tr.hasExitTime)
                return in_.Fail(at, "needs a condition or an exit time, or it would fire every frame");
            out.push_back(std::move(tr));
        }
        return true;
    }

    // Adds the condition to `tr` only after its parameter, its mode and the fit of the two have
    // been checked. The threshold is read as a float for every mode, including those that test an
    // int or a bool.
    bool ReadCondition(const nlohmann::json& c, AnimatorStateTransition& tr, const std::string& at) {
        if (!c.is_object()) return in_.Fail(at, "an object is expected");
        AnimatorCondition cond;
        std::string param, mode;
        if (!in_.ReadString(c, "parameter", param, at, true) || !in_.ReadString(c, "mode", mode, at, true) ||
            !in_.ReadFloat(c, "threshold", cond.threshold, at))
            return false;
        // Must precede the ModeFits check below, which uses this index to fetch the parameter's
        // type; -1 would be outside the vector.
        if ((cond.parameter = FindParameter(param)) < 0)
            return in_.Fail(at, "no parameter \"" + param + "\"");
        const ModeName* found = nullptr;
        // Names in the table are distinct, so at most one entry matches and running on to the end
        // does no harm.
        for (const ModeName& m : kModes)
            if (mode == m.name) found = &m;
        if (!found) return in_.Fail(at, "unknown \"mode\" \"" + mode + "\"");
        cond.mode = found->mode;
        if (!ModeFits(cond.mode, parameters_[static_cast<size_t>(cond.parameter)].type))
            return in_.Fail(at, "mode \"" + mode + "\" does not apply to the parameter \"" + param + "\"");
        tr.conditions.push_back(cond);
        return true;
    }

    AssetJson in_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
};

}  // namespace

// Stores its arguments without checking them; ControllerReader has verified the indices
// beforehand, and a caller that builds a controller directly must do the same.
AnimatorController::AnimatorController(std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorState> states,
                                       std::vector<AnimatorStateTransition> anyStateTransitions,
                                       int defaultState)
    : parameters_(std::move(parameters)),
      states_(std::move(states)),
      anyStateTransitions_(std::move(anyStateTransitions)),
      defaultState_(defaultState) {}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text,
                                                              const std::string& source) {
    return ControllerReader(source).Read(text);
}

// A linear search with exact, case-sensitive comparison, giving the first match or -1. The index
// is what Animator::Play hands to the state machine.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Matches the name alone and ignores the type, so a caller that needs a certain type has to
// compare it as well.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {
// Registers the ".controller" extension as a side effect of initialising the constant, during
// static initialisation.
const bool kControllerKind = [] {
    Resources::RegisterTextKind<AnimatorController>({".controller"}, Resources::ParseSource::File);
    return true;
}();
}  // namespace

}  // namespace engine
