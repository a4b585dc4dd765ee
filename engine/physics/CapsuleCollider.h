#pragma once
// A capsule around `center` along the local axis `direction` (0 = X, 1 = Y, 2 = Z); `height` is the
// whole length including both caps, at least twice the radius. The radius scales with the larger of the
// two other axes of the transform's scale, the height with the direction axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with a warning.
    void setDirection(int axis);

    void Serialize(Archive& a) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
