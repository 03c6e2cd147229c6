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

}  // namespace
}  // namespace dm::test
