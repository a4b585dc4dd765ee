/*
 * Steps the enabled animators once per frame and turns state machine time into events, bone poses
 * and IK. Evaluate sets the order: bind the bones if needed, advance the machine, fire events,
 * take transitions, record the pose, run IK. Event and IK handlers run in the middle of that step
 * and may disable or destroy the animator or change its state, so the code checks a Ref to itself
 * and the machine's generation before it goes on. The recorded pose reaches the bones at once, or
 * stays in keptPose_ until SyncPose is called.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
const char* KindName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "";
}
}  // namespace

// Works on a copy of the enabled list, since handlers can change the list itself. Each entry is
// checked again just before its turn, so an animator destroyed or disabled earlier in the pass is
// skipped, and one enabled during the pass waits for the next.
void Animator::UpdateAll() {
    // Handlers of clip events may enable, disable or destroy animators while this runs.
    static std::vector<Ref<Animator>> batch;
    const std::vector<Animator*>& enabled = EnabledList<Animator>::items();
    batch.reserve(enabled.capacity());  // at its largest from the start, not on an animator enabled later
    batch.assign(enabled.begin(), enabled.end());
    const float dt = Time::deltaTime();
    for (Ref<Animator>& r : batch)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Evaluate(dt);
    // Drops the references but keeps the vector's storage for the next frame.
    batch.clear();
}

void Animator::OnEnable() {
    // A static local is initialised once, so the first animator enabled registers the system and
    // later ones add no second registration.
    static const int system [[maybe_unused]] =
        Runtime::inst().AddSystem(Phase::AfterUpdate, kSystemOrder, &Animator::UpdateAll);
    EnabledList<Animator>::Add(this, listed_);
    // The bones are found now (mostly as the object is made), the poses taken at the first evaluation.
    if (!skeleton_.bound() && !skeleton_.found()) skeleton_.FindBones(transform());
    if (controller_ && !pose_.bound() && !pose_.prepared()) pose_.Prepare(transform(), *controller_);
}

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(listed_);
}

// After reading, the raw fields go through their setters: a stored speed of -1 becomes 0, and the
// state machine and pose are reset for the controller just read.
void Animator::Serialize(Archive& a) {
    a("controller", controller_);
    a("speed", speed_);
    a("cullingMode", cullingMode_);
    if (a.reading()) {
        setSpeed(speed_);
        setRuntimeAnimatorController(controller_);
    }
}

// controller_ must be assigned before Reset, which gets a bare pointer to it. A kept pose holds
// bare clip pointers too, so it has to be forgotten when the controller that owned those clips may
// be gone.
void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    machine_.Reset(controller_.get());
    poseKept_ = false;  // its clips belonged to the old controller
    pose_.Clear();
}

// Matches both name and type, so a setter cannot write a value of the wrong kind. Returns -1 after
// the warning; the setters then do nothing and GetBool answers false.
int Animator::Parameter(std::string_view name, AnimatorControllerParameterType type) const {
    int i = machine_.FindParameter(name, type);
    if (i < 0)
        Log::Warning("Animator of ", gameObject()->name(), ": no ", KindName(type), " parameter \"", name,
                     "\"", controller_ ? "" : " (no controller)");
    return i;
}

// A trigger goes through the machine's bool setter, but only a parameter declared as a trigger is
// found here.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorControllerParameterType::Trigger); i >= 0) machine_.SetBool(i, true);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::Bool); i >= 0) machine_.SetBool(i, value);
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && machine_.GetBool(i);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::Float); i >= 0) machine_.SetFloat(i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorControllerParameterType::Int); i >= 0) machine_.SetInt(i, value);
}

// The state is looked up before the machine is touched, so an unknown name, or having no
// controller, leaves the current playback running.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator of ", gameObject()->name(), ": no state \"", stateName, "\" to play");
        return;
    }
    machine_.Play(s, normalizedTime);
}

// Binds the skeleton itself because it may be called before the first evaluation has done so.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
    if (!skeleton_.bound()) skeleton_.Bind(transform());
    return skeleton_.Get(bone);
}

void Animator::EnsureBound() {
    if (!skeleton_.bound()) skeleton_.Bind(transform());
    if (controller_ && !pose_.bound()) pose_.Bind(transform(), *controller_);
}

void Animator::AddIKReceiver(Component* receiver) {
    // A null receiver also casts to null, so it ends in the error branch and is logged as "none".
    auto* r = dynamic_cast<AnimatorIKReceiver*>(receiver);
    if (!r) {
        Log::Error("Animator of ", gameObject()->name(), ": ", receiver ? receiver->typeName() : "none",
                   " does not receive IK callbacks");
        return;
    }
    // Entries whose component is gone are dropped first, which keeps the list from growing. Adding
    // the same component twice has no effect, so it is called once per pass.
    std::erase_if(receivers_, [](const Receiver& e) { return !e.component; });
    for (const Receiver& e : receivers_)
        if (e.component.raw() == receiver) return;
    receivers_.push_back(Receiver{Ref<Component>(receiver), r});
}

void Animator::RemoveIKReceiver(Component* receiver) {
    std::erase_if(receivers_, [receiver](const Receiver& e) { return e.component.raw() == receiver; });
}

// Events come before transitions, so a parameter set by an event handler can already decide a
// transition in this step. The pose comes after both and shows the resulting state. Without a
// controller only IK runs.
void Animator::Evaluate(float dt) {
    EnsureBound();
    if (controller_) {
        Ref<Animator> keep(this);
        auto usable = [&] { return keep && isActiveAndEnabled(); };
        machine_.Advance(dt * speed_);
        // Taken after Advance and compared after the outgoing state's events. If a handler has
        // changed the state meanwhile, current() is no longer the playback this step advanced, and
        // its events are not fired.
        const unsigned generation = machine_.generation();
        if (machine_.inTransition()) FireEvents(machine_.previous(), generation);
        if (!usable()) return;
        if (machine_.generation() == generation) FireEvents(machine_.current(), generation);
        if (!usable()) return;
        machine_.EvaluateTransitions();
        ApplyPose();
    }
    RunIK();
}

void Animator::FireEvents(AnimatorStateMachine::Playback p, unsigned generation) {
    const AnimatorState* s = machine_.StateOf(p);
    if (!s || !s->motion) return;
    std::shared_ptr<AnimationClip> clip = s->motion;  // a handler may drop the controller
    Ref<Animator> keep(this);
    clip->ForEachEventIn(p.lastTime, p.time, [&](const AnimationEvent& e) {
        // `keep` is tested before unanswered_ because the handler may have destroyed this animator
        // along with its members. Each function name is reported once per animator, not at every
        // loop.
        if (!gameObject()->SendMessage(e.functionName, e.stringParameter) && keep &&
            std::find(unanswered_.begin(), unanswered_.end(), e.functionName) == unanswered_.end()) {
            unanswered_.push_back(e.functionName);
            Log::Warning(clip->resourcePath(), ": animation event \"", e.functionName,
                         "\" has no receiver on ", gameObject()->name());
        }
        return keep && isActiveAndEnabled() && machine_.generation() == generation;
    });
}

// A registered receiver rules out culling, because IK is solved on top of the bones and needs them
// posed.
bool Animator::Culled() const {
    return cullingMode_ == AnimatorCullingMode::CullUpdateTransforms && receivers_.empty() && !_poseEveryStep;
}

// Reduces the playbacks to clips and clip times. Outside a transition `from` stays null and the
// weight 1; a state without motion gives a null clip at time 0. Culled or not, the pose passes
// through keptPose_, so a delayed write uses the same values as an immediate one.
void Animator::ApplyPose() {
    const AnimatorStateMachine::Playback& cur = machine_.current();
    const AnimatorState* to = machine_.StateOf(cur);
    if (!to) return;
    PoseKey key;
    key.to = to->motion.get();
    key.toTime = key.to ? key.to->ClipTime(cur.time) : 0.0f;
    if (machine_.inTransition()) {
        const AnimatorStateMachine::Playback& prev = machine_.previous();
        key.from = machine_.StateOf(prev)->motion.get();
        key.fromTime = key.from ? key.from->ClipTime(prev.time) : 0.0f;
        key.weight = machine_.fadeWeight();
    }
    keptPose_ = key;
    poseKept_ = true;
    if (!Culled()) SyncPose();
}

// Clearing the flag makes further calls do nothing until the next ApplyPose, so callers may sync
// as often as they like.
void Animator::SyncPose() {
    if (!poseKept_) return;
    poseKept_ = false;
    pose_.Apply(keptPose_.from, keptPose_.fromTime, keptPose_.to, keptPose_.toTime, keptPose_.weight);
}

void Animator::SyncAllPoses() {
    for (Animator* a : EnabledList<Animator>::items()) a->SyncPose();
}

void Animator::setCullingMode(AnimatorCullingMode m) {
    cullingMode_ = m;
    // Leaving culling writes a pending pose at once instead of leaving old bones until the next
    // step.
    if (m == AnimatorCullingMode::AlwaysAnimate) SyncPose();
}

// Goals are reset even when there are no receivers, so none carries over from the previous frame.
void Animator::RunIK() {
    ik_.ResetGoals();
    if (receivers_.empty()) return;
    Ref<Animator> keep(this);
    // Uses an index and reads the size each round, since a callback may add or remove receivers
    // and so invalidate iterators.
    for (size_t i = 0; i < receivers_.size(); ++i) {
        Receiver r = receivers_[i];  // a receiver may remove itself
        Component* c = r.component.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        r.receiver->OnAnimatorIK(*this, 0);
        if (!keep || !isActiveAndEnabled()) return;
    }
    // Solved once, after the last callback; if a callback disables or destroys the animator, this
    // is not reached.
    ik_.Apply(skeleton_);
}

}  // namespace engine
