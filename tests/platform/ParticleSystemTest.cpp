#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneNode.h"

namespace dm::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void TearDown() override {
        ParticleSystem::SetSimulated(true);
        EngineTest::TearDown();
    }
};

// A run that draws nothing keeps what the game can ask (playing or not, on the same frame) and
// makes no particles.
TEST_F(ParticleSystemTest, UnsimulatedSystemsPlayAsLongButEmitNothing) {
    for (bool simulated : {true, false}) {
        ParticleSystem::SetSimulated(simulated);
        auto* ps = World::Get().CreateNode("fx")->AddComponent<ParticleSystem>();
        ps->duration = 0.5f;
        ps->burst = 5;
        ps->emissionRate = 60;
        Tick();
        ps->Play();
        EXPECT_EQ(ps->Particles().size(), simulated ? 5u : 0u) << simulated;
        Tick(29);
        EXPECT_TRUE(ps->IsPlaying()) << simulated;
        EXPECT_EQ(ps->Particles().empty(), !simulated) << simulated;
        Tick();
        EXPECT_FALSE(ps->IsPlaying()) << simulated << ": 0.5 s of emission";
        EXPECT_EQ(ps->IsAlive(), simulated) << simulated << ": its particles live on for 1 s";
        World::Destroy(ps->Node());
        Tick();
    }
}

// A burst aimed at a node flies to it: halfway along its life each particle is halfway there,
// near the end it is by the target, whatever side of the source it was emitted on.
TEST_F(ParticleSystemTest, ABurstTowardsANodeReachesItAsItsParticlesDie) {
    SceneNode* target = World::Get().CreateNode("player");
    target->SetPosition({-6, -3, 0});
    auto* ps = World::Get().CreateNode("enemy's strike")->AddComponent<ParticleSystem>();
    ps->Node()->SetPosition({2, 1, 0});
    ps->burst = 20;
    ps->emissionRate = 0;
    ps->startLifetime = 0.5f;
    ps->shapeRadius = 0.1f;
    ps->towards = target;
    Tick();
    ps->Play();
    Tick(15);
    ASSERT_EQ(ps->Particles().size(), 20u);
    for (const auto& p : ps->Particles()) EXPECT_NEAR(glm::distance(p.position, Vec3{-2, -1, 0}), 0.0f, 0.25f);
    Tick(14);
    ASSERT_FALSE(ps->Particles().empty());
    for (const auto& p : ps->Particles()) EXPECT_LT(glm::distance(p.position, target->Position()), 0.5f);
}

}  // namespace
}  // namespace dm::test
