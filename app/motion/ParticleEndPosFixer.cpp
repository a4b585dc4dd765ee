/*
 * Each fixed step copies the live particles out, shifts them towards the end point and writes them
 * back. The shift first undoes the pull of the previous step and then applies the present one, so
 * the particle's own motion is kept.
 */
#include "app/motion/ParticleEndPosFixer.h"

#include <span>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace app {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(ParticleEndPosFixer);

void ParticleEndPosFixer::Awake() {
    _tgtPs = GetComponent<engine::ParticleSystem>();
    if (!_tgtPs) return;
    _arrParticle.resize(static_cast<size_t>(std::max(0, _tgtPs->main.maxParticles)));
    // World space lets particle positions be mixed directly with the end point's world position.
    _tgtPs->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
}

void ParticleEndPosFixer::FixedUpdate() {
    if (!_tgtPs || !_tgtPs->isPlaying()) return;
    _cntCurParticles = _tgtPs->GetParticles(_arrParticle);
    Vector3 end = objEnd ? objEnd->transform()->position() : posEnd;
    float step = engine::Time::fixedDeltaTime();
    for (int i = 0; i < _cntCurParticles; ++i) {
        engine::Particle& p = _arrParticle[static_cast<size_t>(i)];
        // A lifetime of 5 and a timeDelay of 1 give a span of 4. The share 1 - remaining / 4 stays
        // at or below 0 for the first second and reaches 1 at death.
        float span = p.startLifetime - timeDelay;
        if (span <= 0) continue;  // nothing of its life is left to pull in
        float prev = 1 - (p.remainingLifetime + step) / span;
        if (prev <= 0) continue;
        float c = ani.Evaluate(prev);
        float d = engine::Mathf::Clamp01(ani.Evaluate(1 - p.remainingLifetime / span));
        // Where the particle would be without the pull; at full pull it is the end point itself.
        Vector3 free = c < 1 - 1e-6f ? (p.position - end * c) / (1 - c) : end;
        // On one axis, with end 10, c 0.5 and position 6, free is 2; d 0.75 then moves the
        // particle to 8.
        p.position = free + (end - free) * d;
        p.angularVelocity = 0;
    }
    _tgtPs->SetParticles(
        std::span<const engine::Particle>(_arrParticle.data(), static_cast<size_t>(_cntCurParticles)));
}

void ParticleEndPosFixer::Serialize(engine::Archive& a) {
    a("objEnd", objEnd);
    a("posEnd", posEnd);
    a("timeDelay", timeDelay);
    std::vector<engine::Vector2>& keys = ani.keys();
    a("ani", keys);
    if (a.reading()) ani.Sort();
}

}  // namespace app
