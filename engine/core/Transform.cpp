/*
 * Keeps a tree of placements in which a change only marks and a read computes. The setters store
 * local values and run MarkDirty down the children; UpdateWorld later cleans the ancestors before
 * the node itself, so a clean transform has clean ancestors. World-space setters convert through
 * the parent into local values and then take the same path. SetParent also keeps the child lists,
 * the scene's root list, the scene pointer and the active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::MarkDirty() {
    ++changeVersion_;
    inverseValid_ = false;
    // A dirty transform's descendants are already dirty: world values are only cleaned top-down.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Recurses upwards until it meets a clean ancestor or the root, so the parent's matrix and
        // rotation are current before they are combined.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldPosition_ = {world_.m[3][0], world_.m[3][1], world_.m[3][2]};
    dirty_ = false;
}

void Transform::setLocalPosition(Vector3 p) {
    // An unchanged value is no move (animation keys often hold a pose).
    if (p.x == localPosition_.x && p.y == localPosition_.y && p.z == localPosition_.z) return;
    localPosition_ = p;
    dirty_ = false;  // force the descent so that every descendant is marked
    MarkDirty();
}
void Transform::setLocalRotation(Quaternion q) {
    // Normalized before the comparison, because the stored value is normalized too. The negated
    // quaternion is the same rotation but still counts as a change.
    q = q.normalized();
    if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z &&
        q.w == localRotation_.w)
        return;
    localRotation_ = q;
    dirty_ = false;
    MarkDirty();
}
void Transform::setLocalScale(Vector3 s) {
    if (s.x == localScale_.x && s.y == localScale_.y && s.z == localScale_.z) return;
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::setPosition(Vector3 p) {
    // A local position lives in the parent's space. Under an unrotated, unscaled parent at (10, 0,
    // 0), the world point (12, 0, 0) is stored as (2, 0, 0).
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::setRotation(Quaternion q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted rotation, in that order.
    setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    if (!parent_) {
        SetLocalPositionRotationAndScale(p, q, localScale_);
        return;
    }
    SetLocalPositionRotationAndScale(parent_->InverseTransformPoint(p),
                                     Quaternion::Inverse(parent_->rotation()) * q, localScale_);
}

void Transform::SetLocalPositionRotationAndScale(Vector3 p, Quaternion q, Vector3 s) {
    q = q.normalized();
    if (p.x == localPosition_.x && p.y == localPosition_.y && p.z == localPosition_.z &&
        q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z &&
        q.w == localRotation_.w && s.x == localScale_.x && s.y == localScale_.y && s.z == localScale_.z)
        return;
    localPosition_ = p;
    localRotation_ = q;
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotation: a local scale of 2 under a parent of 3 gives
    // 6.
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // The world matrix's inverse is kept until the placement changes: children placed in world space
    // every frame under a still parent cost one multiplication.
    UpdateWorld();
    if (!inverseValid_) {
        worldInverse_ = world_.inverse();
        inverseValid_ = true;
    }
    return worldInverse_.MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    // This transform's position maps to the local origin, so the mapped point is the vector
    // itself. Scale counts: under a world scale of 2, an unrotated (4, 0, 0) becomes (2, 0, 0).
    return InverseTransformPoint(position() + v);
}

void Transform::Rotate(Vector3 euler, Space relativeTo) {
    // Self applies the turn about the transform's own axes, on the right of the local rotation;
    // World applies it about the world axes, on the left of the world rotation.
    Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 d = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::RemoveChild(Transform* c) {
    std::erase(children_, c);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // A cycle would make the walks up the parents and down the children endless; a refused call
    // changes nothing.
    if (p && !ENGINE_CHECK(p != this && !p->IsChildOf(this), "a transform set under itself or its own child"))
        return;
    GameObject* g = gameObject();
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    // The world values must be read before the links change, since they are computed through the
    // old parent.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // A transform is listed either by its parent or among its scene's roots, so it leaves the one
    // before it joins the other.
    if (parent_)
        parent_->RemoveChild(this);
    else if (g->scene())
        g->scene()->RemoveRoot(g);
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        g->SetSceneRecursive(p->gameObject()->scene());
    } else {
        Scene* s = g->scene();
        if (s) s->AddRoot(g);
    }
    if (worldPositionStays) {
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Divides the parent's scale out per axis: a world scale of 6 under a parent of 2 becomes
        // 3. On an axis where the parent's scale is 0 the world value is kept, which avoids
        // dividing by zero.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
        localRotation_ = p ? Quaternion::Inverse(p->rotation()) * wr : wr;
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
    }
    // Needed even when the local values are kept, because the same values under another parent
    // mean another world placement.
    dirty_ = false;
    MarkDirty();
    // A root has no parent to switch it off, so it counts as being under an active one.
    g->UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        const Transform* next = nullptr;
        // The first child with the name is taken, without backtracking: for "a/b", if the first
        // "a" has no "b", a second "a" is not tried and the result is null.
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == seg) {
                next = c;
                break;
            }
        cur = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    // Taken out first, so the index counts only the other siblings. With four children, index 9 is
    // clamped to 3, the last place.
    std::erase(v, this);
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* p) const {
    // Starts at this transform itself, so it counts as its own child; SetParent relies on the
    // whole chain being walked.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::Serialize(Archive& a) {
    // Kept so that a rejected value can fall back to what was held before reading.
    const Vector3 position = localPosition_, scale = localScale_;
    a("position", localPosition_);
    a("rotation", localRotation_);
    a("scale", localScale_);
    if (a.reading()) {
        // Beyond this, distances square past float range and everything measured from there is inf.
        auto within = [](Vector3 v) {
            // A NaN fails these comparisons as well, so it is rejected like a value out of range.
            return std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate &&
                   std::fabs(v.z) <= kMaxCoordinate;
        };
        if (!within(localPosition_)) {
            Log::ErrorOnce(a.context().source(), ": ", a.where(), ".position: beyond ", kMaxCoordinate,
                           " from the origin; left at its default");
            localPosition_ = position;
        }
        if (!within(localScale_)) {
            Log::ErrorOnce(a.context().source(), ": ", a.where(), ".scale: beyond ", kMaxCoordinate,
                           "; left at its default");
            localScale_ = scale;
        }
        localRotation_ = localRotation_.normalized();
        dirty_ = false;
        MarkDirty();
    }
}

}  // namespace engine
