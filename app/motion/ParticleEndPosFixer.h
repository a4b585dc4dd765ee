#pragma once
// Pulls the particles of the object's particle system towards an end point as they age, along the curve
// `ani` (particle age share 0..1 → how far along), while keeping their own flight.
#include <vector>

#include "app/motion/WeightCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/particles/Particle.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace app {

class ParticleEndPosFixer : public engine::Component {
    ENGINE_COMPONENT(ParticleEndPosFixer)
public:
    engine::Ref<engine::GameObject> objEnd;  // the end point when set
    engine::Vector3 posEnd;
    float timeDelay = 0;  // seconds at the end of a particle's life left out of the pull
    WeightCurve ani;

    void Awake() override;
    void FixedUpdate() override;
    void Serialize(engine::Archive& a) override;

private:
    engine::Ref<engine::ParticleSystem> _tgtPs;
    std::vector<engine::Particle> _arrParticle;
    int _cntCurParticles = 0;
};

}  // namespace app
