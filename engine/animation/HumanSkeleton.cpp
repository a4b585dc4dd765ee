/*
 * Maps a character's transforms to humanoid bones and measures, in bone-local frames, where the
 * head faces and where each forearm ends. FindBones fills the bone table, Bind measures against
 * the current pose, and HandPosition carries a stored forearm end back to world space. Being
 * local, the measurements follow the bones as they move.
 */
#include "engine/animation/HumanSkeleton.h"

#include <deque>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Indexed by HumanBodyBones, so the order must match the enum; the assert below checks only the
// count.
constexpr const char* kNames[] = {
    "Bip001 Pelvis",     "Bip001 Spine",     "Bip001 Spine1", "Bip001 Neck",       "Bip001 Head",
    "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand", "Bip001 R UpperArm", "Bip001 R Forearm",
    "Bip001 R Hand",     "Bip001 L Thigh",   "Bip001 L Calf", "Bip001 R Thigh",    "Bip001 R Calf",
};
static_assert(std::size(kNames) == static_cast<size_t>(HumanBodyBones::Count));

HumanBodyBones Side(bool left, HumanBodyBones l, HumanBodyBones r) {
    return left ? l : r;
}
}  // namespace

const char* HumanBoneName(HumanBodyBones bone) {
    size_t i = static_cast<size_t>(bone);
    return i < std::size(kNames) ? kNames[i] : "";
}

void HumanSkeleton::FindBones(Transform* root) {
    Clear();
    // Set after Clear, which replaces the whole object and would reset it.
    found_ = true;
    std::deque<Transform*> queue{root};
    while (!queue.empty()) {
        Transform* t = queue.front();
        queue.pop_front();
        for (size_t i = 0; i < bones_.size(); ++i)
            if (!bones_[i] && t->gameObject()->name() == kNames[i]) bones_[i] = Ref<Transform>(t);
        for (Transform* c : t->children()) queue.push_back(c);
    }
    // Runs after the whole search, so a real neck at any depth is preferred to the head.
    auto& neck = bones_[static_cast<size_t>(HumanBodyBones::Neck)];
    if (!neck) neck = bones_[static_cast<size_t>(HumanBodyBones::Head)];
}

void HumanSkeleton::Bind(Transform* root) {
    if (!found_) FindBones(root);
    bound_ = true;

    // The inverse rotation takes a world direction into the head's frame; a later head rotation
    // times this vector gives the facing at that moment.
    if (Transform* head = Get(HumanBodyBones::Head))
        headFacing_ = Quaternion::Inverse(head->rotation()) * root->forward();
    for (int side = 0; side < 2; ++side) {
        bool left = side == 0;
        Transform* upper = Get(Side(left, HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm));
        Transform* lower = Get(Side(left, HumanBodyBones::LeftLowerArm, HumanBodyBones::RightLowerArm));
        // With the shoulder at x = 0 and the elbow at x = 0.3, the stored offset puts the hand at
        // x = 0.6.
        if (upper && lower)
            forearmEnd_[side] = lower->InverseTransformVector(lower->position() - upper->position());
    }
}

bool HumanSkeleton::HandPosition(bool left, Vector3& out) const {
    if (Transform* hand = Get(Side(left, HumanBodyBones::LeftHand, HumanBodyBones::RightHand))) {
        out = hand->position();
        return true;
    }
    Transform* lower = Get(Side(left, HumanBodyBones::LeftLowerArm, HumanBodyBones::RightLowerArm));
    if (!lower) return false;
    out = lower->TransformPoint(forearmEnd_[left ? 0 : 1]);
    return true;
}

}  // namespace engine
