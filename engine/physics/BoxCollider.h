#pragma once
// A box of `size` around `center`, both in the object's local space and scaled by its transform.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);

    void Serialize(Archive& a) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
