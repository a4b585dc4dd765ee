/*
 * Runs a particle system step by step: Update hands the frame's time to Simulate, which first
 * emits the particles due in that span and then ages and moves the live ones. EmitOver turns time
 * into counts and Spawn turns counts into particles, up to maxParticles. The playing and emitting
 * flags are separate, so a run that has emitted its one cycle still counts as playing until its
 * last particle dies.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

namespace {
// Cycles one step may run through; a longer step drops the rest of its emission.
constexpr int kMaxCyclesPerStep = 16;
// Keeps the cycle length above zero, since EmitOver takes a remainder by it and fmod by 0 gives
// NaN.
constexpr float kMinDuration = 0.01f;
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::active() {
    return EnabledList<ParticleSystem>::items();
}

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::Add(this, listed_);
    // Room for every particle now, so that playing never allocates.
    Reserve();
    if (main.playOnAwake) {
        Clear();
        // Play returns early while playing_ is set, so the flags are cleared first to make it
        // start from time 0.
        playing_ = emitting_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(listed_);
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Serialize(Archive& a) {
    a("main", main);
    a("emission", emission);
    a("shape", shape);
    a("sizeOverLifetime", sizeOverLifetime);
    a("colorOverLifetime", colorOverLifetime);
}

void ParticleSystem::Play() {
    if (playing_) return;
    if (!emitting_) {
        time_ = 0;
        pendingEmission_ = 0;
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
}

void ParticleSystem::Emit(int count) {
    Reserve();
    Spawn(count);
}

namespace {
float AgeOf(const Particle& p) {
    // With 4 seconds at birth and 1 left the age is 0.75. The clamp covers particles from
    // SetParticles whose remaining time exceeds their start lifetime; a start lifetime of 0 counts
    // as the end of life.
    return p.startLifetime > 0 ? std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

float ParticleSystem::CurrentSize(const Particle& p) const {
    return p.startSize * sizeOverLifetime.At(AgeOf(p));
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    c.a *= std::clamp(colorOverLifetime.AlphaAt(AgeOf(p)), 0.0f, 1.0f);
    return c;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    Reserve();
    size_t n = std::min(in.size(), static_cast<size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return p.position;
    return transform()->localToWorldMatrix().MultiplyPoint3x4(p.position);
}

void ParticleSystem::Reserve() {
    size_t want = static_cast<size_t>(std::max(main.maxParticles, 0));
    if (particles_.capacity() < want) particles_.reserve(want);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    Reserve();
    // Particles born in this step age through it too, so that a burst at 0 lives exactly its lifetime.
    if (emitting_) EmitOver(dt);
    Move(dt);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Move(float dt) {
    Vector3 gravity = Vector3(0, -kGravity * main.gravityModifier, 0);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            // The last particle fills the gap and i stays put, so the moved one gets its own step
            // next. This makes removal cheap but does not keep the particles in order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::EmitOver(float dt) {
    const float duration = std::max(main.duration, kMinDuration);
    float from = time_, to = time_ + dt;
    for (int cycle = 0;; ++cycle) {
        const float end = std::min(to, duration);
        if (emission.enabled) {
            // At 10 per second and steps of 0.016 s each step adds 0.16, so the seventh reaches
            // 1.12, spawns one particle and carries 0.12 on.
            pendingEmission_ += std::max(emission.rateOverTime, 0.0f) * (end - from);
            int n = static_cast<int>(std::floor(pendingEmission_));
            pendingEmission_ -= static_cast<float>(n);
            Spawn(n);
            // The span includes its start but not its end, so a burst on the border of two steps
            // fires once, and one at 0 fires as a cycle starts.
            for (const ParticleBurst& b : emission.bursts)
                if (b.time >= from && b.time < end) Spawn(b.count);
        }
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!main.loop) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0;
        // With a duration of 0.01 and a step of 0.5, 16 cycles emit and the remaining time only
        // moves time_ to its place in the cycle.
        if (cycle + 1 >= kMaxCyclesPerStep) {
            time_ = std::fmod(to, duration);
            return;
        }
    }
}

void ParticleSystem::Spawn(int count) {
    const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    for (int k = 0; k < count && particles_.size() < cap; ++k) {
        Vector3 pos, dir;
        shape.Sample(pos, dir);
        Particle p;
        p.startLifetime = p.remainingLifetime = main.startLifetime.Draw();
        float speed = main.startSpeed.Draw();
        p.startSize = main.startSize.Draw();
        p.startColor = main.startColor.Draw();
        // Checked after the draws, so a particle without a lifetime still uses up its random
        // numbers and its place in the count.
        if (!(p.startLifetime > 0)) continue;
        if (world) {
            p.position = transform()->TransformPoint(pos);
            p.velocity = transform()->TransformDirection(dir) * speed;
        } else {
            p.position = pos;
            p.velocity = dir * speed;
        }
        particles_.push_back(p);
    }
}

}  // namespace engine
