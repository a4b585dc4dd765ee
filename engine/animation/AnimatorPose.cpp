/*
 * Resolves each clip curve to a numbered slot, one per bone, so that playing a pose needs no
 * search by path. Prepare builds the slots and clip bindings, Bind records the rest values, and
 * Apply samples into the A and B buffers and writes their mix to the bones. The buffers run
 * parallel to the slots, so they are sized only after the last clip is bound.
 */
#include "engine/animation/AnimatorPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorPose::Clear() {
    slots_.clear();
    clips_.clear();
    prepared_ = bound_ = false;
}

void AnimatorPose::Prepare(Transform* root, const AnimatorController& controller) {
    Clear();
    // States that share a clip share one binding, since the lookup goes by clip address.
    for (const AnimatorState& s : controller.states())
        if (s.motion && !BindingOf(s.motion.get())) BindClip(root, *s.motion);
    posA_.resize(slots_.size());
    posB_.resize(slots_.size());
    rotA_.resize(slots_.size());
    rotB_.resize(slots_.size());
    prepared_ = true;
}

void AnimatorPose::Bind(Transform* root, const AnimatorController& controller) {
    if (!prepared_) Prepare(root, controller);
    // The rest pose is the pose at binding, whatever the bones did since they were found.
    for (Slot& slot : slots_)
        if (const Transform* bone = slot.bone.get()) {
            slot.restPosition = bone->localPosition();
            slot.restRotation = bone->localRotation();
        }
    bound_ = true;
}

int AnimatorPose::SlotFor(Transform* bone) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].bone.raw() == bone) return static_cast<int>(i);
    slots_.push_back(Slot{Ref<Transform>(bone), bone->localPosition(), bone->localRotation()});
    return static_cast<int>(slots_.size() - 1);
}

void AnimatorPose::BindClip(Transform* root, const AnimationClip& clip) {
    ClipBinding b;
    b.clip = &clip;
    for (const BoneCurve& c : clip.curves()) {
        Transform* bone = c.path.empty() ? root : root->Find(c.path);
        if (!bone) {
            Log::Warning(clip.resourcePath(), ": no bone \"", c.path, "\" under ", root->gameObject()->name(),
                         "; its curve is left out");
            // The -1 keeps slotOfCurve in step with clip.curves(); without it the curves after a
            // missing bone would drive the wrong slots.
            b.slotOfCurve.push_back(-1);
            continue;
        }
        int slot = SlotFor(bone);
        // The flags gather over the clips: a bone that is only ever rotated keeps movesPosition
        // false, and Apply then leaves its position untouched.
        slots_[static_cast<size_t>(slot)].movesPosition |= !c.position.empty();
        slots_[static_cast<size_t>(slot)].movesRotation |= !c.rotation.empty();
        b.slotOfCurve.push_back(slot);
    }
    clips_.push_back(std::move(b));
}

const AnimatorPose::ClipBinding* AnimatorPose::BindingOf(const AnimationClip* clip) const {
    for (const ClipBinding& b : clips_)
        if (b.clip == clip) return &b;
    return nullptr;
}

// Fills the slots with their rest values before the curves overwrite theirs, so a null or unbound
// clip yields the plain rest pose and nothing lingers from the previous call.
void AnimatorPose::Sample(const AnimationClip* clip, float t, std::vector<Vector3>& pos,
                          std::vector<Quaternion>& rot) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        pos[i] = slots_[i].restPosition;
        rot[i] = slots_[i].restRotation;
    }
    const ClipBinding* b = clip ? BindingOf(clip) : nullptr;
    if (!b) return;
    const std::vector<BoneCurve>& curves = clip->curves();
    for (size_t c = 0; c < curves.size(); ++c) {
        int slot = b->slotOfCurve[c];
        if (slot < 0) continue;
        if (!curves[c].position.empty()) pos[static_cast<size_t>(slot)] = curves[c].SamplePosition(t);
        if (!curves[c].rotation.empty()) rot[static_cast<size_t>(slot)] = curves[c].SampleRotation(t);
    }
}

void AnimatorPose::Apply(const AnimationClip* from, float fromTime, const AnimationClip* to, float toTime,
                         float w) {
    if (slots_.empty()) return;
    // At w = 0.25, a bone at x = 0 in `from` and x = 4 in `to` lands at x = 1. Without a blend the
    // A buffers are stale and must not be read.
    const bool blend = w < 1.0f;
    Sample(to, toTime, posB_, rotB_);
    if (blend) Sample(from, fromTime, posA_, rotA_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        Transform* bone = slots_[i].bone.get();
        if (!bone) continue;
        Vector3 p = blend ? Vector3::LerpUnclamped(posA_[i], posB_[i], w) : posB_[i];
        Quaternion r = blend ? Quaternion::SlerpUnclamped(rotA_[i], rotB_[i], w) : rotB_[i];
        if (slots_[i].movesPosition) bone->setLocalPosition(p);
        if (slots_[i].movesRotation) bone->setLocalRotation(r);
    }
}

}  // namespace engine
