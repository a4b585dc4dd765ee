/*
 * Reads and writes the settings of a particle system and picks where each particle starts and
 * which way it flies. Limits on counts and rates are applied only while reading, so values set
 * from code are written out as they are. Sample works in local space and gives directions of
 * length 1, which Spawn multiplies by the start speed.
 */
#include "engine/particles/ParticleSystemModules.h"

#include "engine/core/Archive.h"
#include "engine/core/CountLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

void ParticleMainModule::Serialize(Archive& a) {
    a("duration", duration);
    a("loop", loop);
    a("playOnAwake", playOnAwake);
    SerializeMinMax(a, "startLifetime", startLifetime);
    SerializeMinMax(a, "startSpeed", startSpeed);
    SerializeMinMax(a, "startSize", startSize);
    SerializeMinMax(a, "startColor", startColor);
    a("gravityModifier", gravityModifier);
    a("simulationSpace", simulationSpace);
    a("maxParticles", maxParticles);
    if (a.reading())
        maxParticles = CountLimit::Bound(maxParticles, kMaxParticlesBound,
                                         a.context().source() + ": " + a.where() + ".maxParticles");
}

void ParticleBurst::Serialize(Archive& a) {
    a("time", time);
    a("count", count);
    if (a.reading())
        count = CountLimit::Bound(count, ParticleMainModule::kMaxParticlesBound,
                                  a.context().source() + ": " + a.where() + ".count");
}

void ParticleEmissionModule::Serialize(Archive& a) {
    a("enabled", enabled);
    a("rateOverTime", rateOverTime);
    // More per second than a system can hold only rounds to ever larger counts.
    if (a.reading() && !(rateOverTime <= kMaxRateOverTime)) {
        Log::ErrorOnce(a.context().source(), ": ", a.where(), ".rateOverTime: ", rateOverTime,
                       " is above the bound of ", kMaxRateOverTime);
        // The negated test lets NaN end up here too, since it fails every comparison with <=.
        rateOverTime = kMaxRateOverTime;
    }
    a("bursts", bursts);
}

void ParticleShapeModule::Serialize(Archive& a) {
    a("enabled", enabled);
    a("shapeType", shapeType);
    a("radius", radius);
    a("angle", angle);
    a("boxSize", boxSize);
}

void ParticleSizeOverLifetimeModule::Serialize(Archive& a) {
    a("enabled", enabled);
    a("endMultiplier", endMultiplier);
}

void ParticleColorOverLifetimeModule::Serialize(Archive& a) {
    a("enabled", enabled);
    a("endAlpha", endAlpha);
}

void ParticleShapeModule::Sample(Vector3& position, Vector3& direction) const {
    // A disabled shape returns before the draws and leaves the random sequence untouched.
    if (!enabled) {
        position = Vector3::zero();
        direction = Vector3::forward();
        return;
    }
    switch (shapeType) {
        case ParticleSystemShapeType::Sphere: {
            Vector3 p = Random::insideUnitSphere();
            position = p * radius;
            // The direction comes from the point before scaling, so with radius 0 particles still
            // fly outwards. A point within 0.0001 of the centre has no usable direction and gets a
            // random one.
            direction = p.sqrMagnitude() > 1e-8f ? p.normalized() : Random::onUnitSphere();
            return;
        }
        case ParticleSystemShapeType::Cone: {
            // The further out on the base, the more the start direction leans outwards.
            Vector2 rel = Random::insideUnitCircle();
            position = Vector3(rel.x, rel.y, 0) * radius;
            // With an angle of 25, a point halfway out leans 12.5 degrees and one at the rim the
            // full 25. At the centre the lean is 0, so the direction is +Z.
            float lean = angle * Mathf::Deg2Rad * rel.magnitude();
            Vector2 out = rel.normalized();
            direction = Vector3(out.x * std::sin(lean), out.y * std::sin(lean), std::cos(lean));
            return;
        }
        case ParticleSystemShapeType::Box:
            position = Vector3(Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                               Random::Range(-0.5f, 0.5f) * boxSize.z);
            direction = Vector3::forward();
            return;
    }
    // Reached when shapeType holds a number outside the enum, so both results are still set.
    position = Vector3::zero();
    direction = Vector3::forward();
}

}  // namespace engine
