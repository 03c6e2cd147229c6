/*
 * A LaserBeam on a line renderer is run one tick at a time, and after each change, whether to an
 * end, an end's parent or the line itself, the next tick must restore a two-point line in world
 * space between the two ends.
 */
#include "EngineFixture.h"
#include "fight/LaserBeam.h"
#include "platform/scene/World.h"

namespace dm::test {
namespace {

using LaserBeamTest = EngineTest;

TEST_F(LaserBeamTest, TheLineFollowsEachEndAndWhatIsChangedOnItByHand) {
    World& w = World::Get();
    SceneNode* holder = w.CreateNode("holder");
    // A child of holder, so that moving holder shifts this end in the world while its own local
    // position stays the same; a beam watching only local positions would miss it.
    SceneNode* from = w.CreateNode("from", holder);
    SceneNode* to = w.CreateNode("to");
    to->SetPosition({1, 2, 3});
    auto* line = w.CreateNode("laser")->AddComponent<LineRenderer>();
    auto* beam = line->Node()->AddComponent<LaserBeam>();
    beam->from = Handle<SceneNode>(from);
    beam->to = Handle<SceneNode>(to);
    auto expectLine = [&](Vec3 a, Vec3 b, const char* after) {
        Tick();
        ASSERT_EQ(line->PositionCount(), 2) << after;
        EXPECT_EQ(line->GetPosition(0), a) << after;
        EXPECT_EQ(line->GetPosition(1), b) << after;
        EXPECT_TRUE(line->useWorldSpace) << after;
    };
    expectLine({0, 0, 0}, {1, 2, 3}, "the first frame");
    holder->SetPosition({5, 0, 0});
    expectLine({5, 0, 0}, {1, 2, 3}, "an end's parent moved");
    to->SetPosition({0, 1, 0});
    expectLine({5, 0, 0}, {0, 1, 0}, "an end moved");
    line->SetPosition(1, {7, 7, 7});
    expectLine({5, 0, 0}, {0, 1, 0}, "a point set by hand");
    line->SetPositionCount(0);
    line->useWorldSpace = false;
    expectLine({5, 0, 0}, {0, 1, 0}, "the line emptied by hand");
}

}  // namespace
}  // namespace dm::test
