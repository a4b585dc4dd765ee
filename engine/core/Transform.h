#pragma once
// Placement of a game object: local position/rotation/scale under an optional parent, world values
// computed on demand and cached.
#include <string_view>
#include <vector>

#define ENGINE_TRANSFORM_HEADER_PENDING
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    // A template's positions and scales lie within this of the origin (the world is far smaller).
    static constexpr float kMaxCoordinate = 1.0e6f;

    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    // All three local values at once: one change (and one walk over the descendants) instead of three.
    void SetLocalPositionRotationAndScale(Vector3 p, Quaternion q, Vector3 s);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    const Matrix4x4& localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 InverseTransformVector(Vector3 v) const;

    void Rotate(Vector3 euler, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) {
        LookAt(target->position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays (the default), else keeps the local values.
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children more than it has now, so that they join in play without allocating.
    void ReserveChildren(size_t count) { children_.reserve(children_.size() + count); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* p) const;

    // Increments on every change of this transform's world placement (own or an ancestor's).
    uint32_t changeVersion() const { return changeVersion_; }

    void Serialize(Archive& a) override;

private:
    friend class GameObject;
    friend class Runtime;
    void MarkDirty();
    void UpdateWorld() const;
    void RemoveChild(Transform* c);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable bool dirty_ = true;
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldPosition_;
    mutable Matrix4x4 worldInverse_;
    mutable bool inverseValid_ = false;
    uint32_t changeVersion_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"
