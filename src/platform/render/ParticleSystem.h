#pragma once
// Emits and moves particles (in world space) for a renderer to draw. Its randomness is its own,
// so effects never change the game's random draws.
#include <random>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/render/Texture.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class ParticleSystem : public NodeBehaviour {
public:
    ParticleSystem() { SetProcessing(Processing::kWithFrames); }
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        Rgba color;
    };

    float duration = 1.0f;  // seconds of emission per play
    bool looping = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Rgba startColor{1, 1, 1, 1};
    float emissionRate = 20.0f;  // particles a second while emitting
    int burst = 0;  // particles emitted at once when played
    float shapeRadius = 0.1f;  // emitted from a sphere of this radius, moving outwards
    float gravity = 0.0f;
    bool additive = true;
    bool fadeOut = true;  // alpha falls to 0 over a particle's life
    int maxParticles = 1000;
    Texture* texture = nullptr;  // null: a soft round dot
    // When set, a burst flies at this node instead of outwards, each particle aimed at a point
    // of the sphere around it and reaching it as it dies: a strike from here to there.
    Handle<SceneNode> towards;

    static void Describe(TypeBuilder<ParticleSystem>& t);
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Play();
    void Stop();  // stops emitting; live particles finish their life
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Off in a run that draws nothing: systems keep their play state and emit no particles,
    // as nothing reads them but the renderer.
    static void SetSimulated(bool simulated);

private:
    void Step(float dt);
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float pending_ = 0;
    long steppedFrame_ = 0;  // the frame of the last step
    std::minstd_rand rng_;
};

}  // namespace dm
