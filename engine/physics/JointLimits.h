#pragma once
// Limit and spring settings of joints: a limit angle in degrees with its bounce, and the spring that
// softens a limit (spring 0 keeps it hard).
namespace engine {

class Archive;

struct SoftJointLimit {
    float limit = 0.0f;       // degrees
    float bounciness = 0.0f;  // 0..1
    float contactDistance = 0.0f;
    void Serialize(Archive& a);
};

struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    void Serialize(Archive& a);
};

}  // namespace engine
