#pragma once
// A particle emitter and simulator. Particles are born by the emission settings from the shape, fly with
// their start velocity under gravity × gravityModifier and die when their lifetime runs out. Simulated
// in Update with the frame's scaled delta; every random draw goes through engine::Random. The particle
// store is reserved for maxParticles, so a running system allocates nothing per frame.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystemModules.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    static constexpr float kGravity = 9.81f;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleColorOverLifetimeModule colorOverLifetime;

    // Starts a new emission cycle unless already playing; live particles stay.
    void Play();
    // Ends emission; live particles play out.
    void Stop();
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a non-looping run has emitted its cycle and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or with live particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    // Copies up to out.size() live particles into `out`; answers how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles (at most maxParticles of them).
    void SetParticles(std::span<const Particle> in);
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;
    // What a particle looks like now, after the over-lifetime modules.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    // One simulation step of `dt` seconds.
    void Simulate(float dt);

    // Enabled systems on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& active();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Serialize(Archive& a) override;

private:
    void Reserve();
    void EmitOver(float dt);
    void Spawn(int count);
    void Move(float dt);

    std::vector<Particle> particles_;
    float time_ = 0;
    float pendingEmission_ = 0;  // fractional particles carried to the next step
    bool playing_ = false, emitting_ = false;
    EnabledList<ParticleSystem>::Place listed_;
};

}  // namespace engine
