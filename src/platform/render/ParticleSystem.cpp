/*
 * Emits particles from a node and moves them once per late update until their lifetime ends. Play
 * starts the clock and the burst, Step ages and moves what lives and then emits by rate, and both
 * add particles through Emit, which keeps the limit. OnLateUpdate decides how many steps a frame
 * needs, using steppedFrame_ to make up for frames it was not called in.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/SceneNode.h"
#include "platform/base/Time.h"

namespace dm {
namespace {
bool g_simulated = true;
}  // namespace

void ParticleSystem::SetSimulated(bool simulated) { g_simulated = simulated; }

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burst", &ParticleSystem::burst)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("additive", &ParticleSystem::additive)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("texture", &ParticleSystem::texture)
        .Field("towards", &ParticleSystem::towards)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
    // Seeding by creation order makes the random directions repeat when objects are created in the
    // same order.
    rng_.seed(static_cast<unsigned>(CreationOrder()));
    if (playOnAwake) Play();
}

// Restarts the clock and fires the burst again; particles still in the air stay, and count towards
// maxParticles.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    pending_ = 0;
    Emit(burst);
}

// Ends emission only: living particles go on being stepped until they age out.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Simulation switched off stops new particles here; those already present are still stepped.
    if (!g_simulated) return;
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    Vec3 origin = Node()->Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 dir(u(rng_), u(rng_), u(rng_));
        float len = glm::length(dir);
        // A random vector of almost no length has no usable direction, so it is replaced by
        // straight up.
        dir = len > 1e-4f ? dir / len : Vec3(0, 1, 0);
        Vec3 velocity = dir * startSpeed;
        // With a target, startSpeed plays no part: the velocity comes from the way to cover
        // divided by the lifetime, which therefore has to be above 0.
        if (SceneNode* target = towards.Get(); target && startLifetime > 0)
            velocity = (target->Position() + dir * shapeRadius - origin) / startLifetime;
        particles_.push_back({origin + dir * shapeRadius, velocity, 0, startLifetime, startSize, startColor});
    }
}

// Frames before this one cannot be stepped: it was not running then.
void ParticleSystem::OnEnable() { steppedFrame_ = Time::FrameCount(); }

void ParticleSystem::OnLateUpdate() {
    // A stopped system with no particles left has nothing to step (most of them, most frames).
    if (!IsAlive()) {
        // Kept up to date while idle, so a later Play does not step through the idle frames.
        steppedFrame_ = Time::FrameCount();
        return;
    }
    // The frames in between were skipped as settled; they all had this frame's time.
    for (long f = steppedFrame_ + 1; f < Time::FrameCount(); ++f) Step(Time::DeltaTime());
    // Last stepped at 10 and now at 13, the loop covers 11 and 12 and this call covers 13.
    Step(Time::DeltaTime());
    steppedFrame_ = Time::FrameCount();
}

void ParticleSystem::Step(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        if (fadeOut) p.color.a = startColor.a * (1.0f - Clamp01(p.age / p.lifetime));
    }
    // Done before emitting, so the places freed count for new particles in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    pending_ += emissionRate * dt;
    // Whole particles are emitted and the fraction is carried over: a rate of 30 at 1/60 second
    // adds 0.5 a step, so one particle every second step.
    int n = static_cast<int>(pending_);
    pending_ -= static_cast<float>(n);
    Emit(n);
    if (elapsed_ >= duration) {
        // A new loop only restarts the clock; the burst belongs to Play and is not fired again.
        if (looping) elapsed_ = 0;
        else playing_ = false;
    }
}

}  // namespace dm
