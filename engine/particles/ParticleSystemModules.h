#pragma once
// The settings of a ParticleSystem, grouped as in templates: "main", "emission" and "shape".
#include <vector>

#include "engine/core/Math.h"
#include "engine/particles/MinMaxValue.h"

namespace engine {

class Archive;

// Numbers in templates: Local 0, World 1.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
// Numbers in templates: Sphere 0, Cone 1, Box 2.
enum class ParticleSystemShapeType { Sphere = 0, Cone = 1, Box = 2 };

struct ParticleMainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;  // starts afresh every time the object becomes active
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxColor startColor;
    float gravityModifier = 0.0f;  // multiple of the standard gravity (9.81 downwards)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;  // emission stops while this many live
    // A template asking for more live particles gets this many.
    static constexpr int kMaxParticlesBound = 100000;

    void Serialize(Archive& a);
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 30;
    void Serialize(Archive& a);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    static constexpr float kMaxRateOverTime = 1.0e6f;
    std::vector<ParticleBurst> bursts;
    void Serialize(Archive& a);
};

// Where particles are born and which way they start, in the system's local space. Sphere: in the ball,
// outwards; cone: on its base disc, spreading up to `angle` degrees around +Z; box: in the box, along +Z.
// Disabled: at the origin, along +Z.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vector3 boxSize = Vector3::one();

    void Sample(Vector3& position, Vector3& direction) const;
    void Serialize(Archive& a);
};

// Size over a particle's life: from its start size to `endMultiplier` times it, linearly.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    float endMultiplier = 1.0f;

    // The size multiplier at `age` (0 at birth, 1 at death).
    float At(float age) const { return enabled ? 1.0f + (endMultiplier - 1.0f) * age : 1.0f; }
    void Serialize(Archive& a);
};

// Opacity over a particle's life: from its start alpha to `endAlpha` times it, linearly.
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    float endAlpha = 1.0f;

    float AlphaAt(float age) const { return enabled ? 1.0f + (endAlpha - 1.0f) * age : 1.0f; }
    void Serialize(Archive& a);
};

}  // namespace engine
