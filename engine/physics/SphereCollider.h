#pragma once
// A sphere of `radius` around `center`; the radius scales with the largest axis of the transform's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float radius() const { return radius_; }
    void setRadius(float r);

    void Serialize(Archive& a) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
