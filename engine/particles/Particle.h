#pragma once
// One live particle, as ParticleSystem::GetParticles/SetParticles hand them out. Positions and velocities
// are in the system's simulation space (world, or the system's local space).
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;  // seconds left; the particle dies at 0
    float startLifetime = 0;      // seconds it was born with
    float startSize = 1;
    Color startColor = Color::white();
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
};

}  // namespace engine
