/*
 * Checks how a shake manager moves its node: the offset is a blend factor times a sine, added to
 * the pose the manager saved and taken away when its last shake ends. Tests build shakes with
 * MakeShake, hand them over with AddShake, run frames, and compare the node's position with
 * OffsetX for the same elapsed time. Frames last 1/60 s, so the frame counts decide which phase of
 * a shake is being looked at.
 */
#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "fx/Shake.h"
#include "fx/ShakeManager.h"
#include "platform/base/Time.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace dm::test {
namespace {

constexpr float kTwoPi = 6.2831853f;

// The caller stays the owner: AddShake is given the bare pointer, so the returned object has to be
// kept for as long as the shake should run.
std::unique_ptr<Shake> MakeShake(float in, float hold, float out, Shake::OscilationAxis x = {},
                                 Shake::spaceType space = Shake::spaceType::global) {
    auto s = std::make_unique<Shake>();
    s->blendInDuration = in;
    s->shakeDuration = hold;
    s->blendOutDuration = out;
    s->OscilationX = x;
    s->space = space;
    return s;
}

// The offset a shake should have given after `t` seconds.
float OffsetX(const Shake& s, float t) {
    // The sine takes frequency * t in radians, so a frequency of kTwoPi is one period a second.
    // The blend comes from the manager itself, which is why BlendRisesHoldsAndFalls checks it
    // against fixed numbers.
    return t <= 0 ? 0 : ShakeManager::GetBlendPourcentage(s, t) * s.OscilationX.amplitude * std::sin(s.OscilationX.frequency * t);
}

class ShakeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = World::Get().CreateNode("bar");
        // A pose away from the origin shows the difference between putting the saved pose back and
        // setting it to zero.
        node->SetLocalPosition({1, 2, 3});
        shaker = node->AddComponent<ShakeManager>();
    }
    float Dx() const { return node->LocalPosition().x - 1; }
    SceneNode* node = nullptr;
    ShakeManager* shaker = nullptr;
};

TEST_F(ShakeManagerTest, BlendRisesHoldsAndFalls) {
    auto s = MakeShake(0.1f, 1.0f, 0.2f);
    // The shake lasts 0.1 + 1.0 + 0.2 = 1.3 s. At 0.05 s half of the rise is done, 0.05 / 0.1 =
    // 0.5; at 1.2 s half of the fall is left, (1.3 - 1.2) / 0.2 = 0.5.
    struct Case { float t, expected; } cases[] = {
        {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.6f, 1.0f}, {1.1f, 1.0f}, {1.2f, 0.5f}, {1.3f, 0.0f}, {2.0f, 0.0f}};
    for (auto c : cases) EXPECT_NEAR(ShakeManager::GetBlendPourcentage(*s, c.t), c.expected, 1e-5f) << c.t;

    // Blend durations of zero must not lead to a division by zero.
    auto sharp = MakeShake(0, 0.5f, 0);
    EXPECT_EQ(ShakeManager::GetBlendPourcentage(*sharp, 0.01f), 1.0f) << "no blend-in: full strength at once";
    EXPECT_EQ(ShakeManager::GetBlendPourcentage(*sharp, 0.5001f), 0.0f) << "no blend-out: drops to 0 at once";
}

TEST_F(ShakeManagerTest, NodeFollowsTheBlendedSineAndGoesBackWhenItEnds) {
    auto s = MakeShake(0.1f, 0.3f, 0.2f, {0.5f, kTwoPi});  // one period a second
    shaker->AddShake(s.get());
    for (int frame = 1; frame <= 36; ++frame) {
        Tick();
        ASSERT_NEAR(Dx(), OffsetX(*s, frame * float(kDt)), 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(node->LocalPosition().y, 2);
    }
    // 0.6 s in all: the frame after it has passed drops the shake and puts the saved pose back.
    Tick();
    EXPECT_TRUE(shaker->Shakes().empty());
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
}

// A shake processes only while it shakes, and with the frames while it moves nothing the pointer
// meets: a headless run may skip its frames, and the next step takes the time they missed in
// one go.
TEST_F(ShakeManagerTest, AShakeOfWhatThePointerCannotMeetMaySkipFramesAndCatchesUp) {
    using Processing = NodeBehaviour::Processing;
    EXPECT_EQ(shaker->GetProcessing(), Processing::kOff) << "no shake";
    auto s = MakeShake(0.1f, 0.3f, 0.2f, {0.5f, kTwoPi});
    shaker->AddShake(s.get());
    const double start = Time::GameTime();
    Tick();
    EXPECT_EQ(shaker->GetProcessing(), Processing::kWithFrames);
    // The clock moves nine steps without a frame. With the one Tick before, the late update called
    // by hand must land on ten steps, about 0.167 s, which is inside the hold.
    for (int frame = 0; frame < 9; ++frame) Time::Advance(kDt);
    shaker->OnLateUpdate();
    EXPECT_NEAR(Dx(), OffsetX(*s, float(Time::GameTime() - start)), 1e-4f);

    struct Case {
        const char* what;
        // The component goes on a child, because a shaken node carries along whatever is below it.
        void (*add)(SceneNode& below);
    } cases[] = {
        {"a collider", [](SceneNode& n) { n.AddComponent<BoxCollider>(); }},
        {"a widget that catches the pointer", [](SceneNode& n) { n.AddComponent<Image>(); }},
        {"a camera", [](SceneNode& n) { n.AddComponent<Camera>(); }},
    };
    // Each case takes three frames, so the last check comes at step 18, about 0.3 s. The shake
    // lasts 0.6 s and is still running in all of them; a longer list of cases would need a longer
    // shake.
    for (const Case& c : cases) {
        SceneNode* below = World::Get().CreateNode("below", node);
        c.add(*below);
        Tick();
        EXPECT_EQ(shaker->GetProcessing(), Processing::kEveryFrame) << c.what;
        // A child switched off cannot meet the pointer, so the manager may skip frames again.
        below->SetActive(false);
        Tick();
        EXPECT_EQ(shaker->GetProcessing(), Processing::kWithFrames) << c.what << ", switched off";
        World::Destroy(below);
        Tick();
    }
    for (int frame = 0; frame < 60; ++frame) Tick();
    EXPECT_TRUE(shaker->Shakes().empty());
    EXPECT_EQ(shaker->GetProcessing(), Processing::kOff) << "the shake is over";
}

TEST_F(ShakeManagerTest, TwoShakesAddUpUntilTheShorterEnds) {
    // These last 0.5 s and 2 s. After 15 frames, 0.25 s, both are in their hold, so their offsets
    // simply add up.
    auto shortOne = MakeShake(0, 0.3f, 0.2f, {0.2f, 20});
    auto longOne = MakeShake(0, 1.8f, 0.2f, {0.1f, 7});
    shaker->AddShake(shortOne.get());
    shaker->AddShake(longOne.get());
    Tick(15);
    float t = 15 * float(kDt);
    EXPECT_NEAR(Dx(), OffsetX(*shortOne, t) + OffsetX(*longOne, t), 1e-4f);
    Tick(45);  // 1 s: the short one has ended; its last change stays until the list is empty
    EXPECT_EQ(shaker->Shakes().size(), 1u);
    // 121 frames in all, just past the 2 s of the longer shake.
    Tick(61);
    EXPECT_TRUE(shaker->Shakes().empty());
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
}

TEST_F(ShakeManagerTest, StillShakeRestoresThePoseItSavedOverAnyOtherMove) {
    // No oscillation is given, so this shake moves nothing itself and only its restoring of the
    // pose can be seen. It lasts 0.4 s; the 5 + 20 frames below come to about 0.417 s.
    auto still = MakeShake(0.1f, 0.2f, 0.1f);
    shaker->AddShake(still.get());
    Tick(5);
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
    node->SetLocalPosition({4, 4, 4});  // moved by something else meanwhile
    Tick(20);
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
}

TEST_F(ShakeManagerTest, ShakeWithoutHoldOrBlendOutNeverEnds) {
    auto endless = MakeShake(0.1f, 0, 0, {1, 10});
    shaker->AddShake(endless.get());
    // Ten seconds, far beyond the 0.1 s blend-in, and the shake is still listed. Its blend is 0 by
    // then, so it leaves the node where others put it.
    Tick(600);
    ASSERT_EQ(shaker->Shakes().size(), 1u);
    node->SetLocalPosition({4, 4, 4});
    Tick(10);
    EXPECT_EQ(node->LocalPosition(), (Vec3{4, 4, 4})) << "no movement after the blend-in, and never put back";
}

TEST_F(ShakeManagerTest, ShakeAddedEarlierInTheSameFrameMovesFromTheNextFrame) {
    struct Adder : NodeBehaviour {
        ShakeManager* target = nullptr;
        Shake* shake = nullptr;
        void OnUpdate() override {
            if (shake) target->AddShake(shake);
            // Cleared so that the shake is added once and not again on each frame.
            shake = nullptr;
        }
    };
    auto s = MakeShake(0, 1, 0.2f, {1, 10});
    // The fixture's node and shaker go with the world, so both pointers are set again below, after
    // the adder has been created.
    World::Get().Reset();
    auto* adder = World::Get().CreateNode("adder")->AddComponent<Adder>();
    node = World::Get().CreateNode("bar");
    node->SetLocalPosition({1, 2, 3});
    shaker = node->AddComponent<ShakeManager>();
    adder->target = shaker;
    adder->shake = s.get();
    Tick();
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
    // The frame that added the shake does not count: after this one its elapsed time is one frame,
    // not two.
    Tick();
    EXPECT_NEAR(Dx(), OffsetX(*s, float(kDt)), 1e-5f);
}

TEST_F(ShakeManagerTest, OffsetsAreTurnedAsTheSpaceSays) {
    // Parent and child are both turned by 90 degrees about z, so the three spaces give three
    // different directions for the same offset along x.
    SceneNode* parent = World::Get().CreateNode("parent");
    parent->SetLocalEulerAngles({0, 0, 90});
    struct Case { Shake::spaceType space; Vec3 direction; } cases[] = {
        {Shake::spaceType::global, {1, 0, 0}},
        {Shake::spaceType::parent, {0, 1, 0}},   // the parent's x axis points up
        {Shake::spaceType::local, {-1, 0, 0}},   // the node's own rotation: 90 + 90 degrees
    };
    for (auto c : cases) {
        SceneNode* child = World::Get().CreateNode("child", parent);
        child->SetLocalEulerAngles({0, 0, 90});
        auto* m = child->AddComponent<ShakeManager>();
        auto s = MakeShake(0, 1, 0.2f, {1, 3}, c.space);
        m->AddShake(s.get());
        // Six frames are 0.1 s. With no blend-in the offset is sin(3 * 0.1), about 0.296, large
        // enough to tell the directions apart.
        Tick(6);
        float expected = OffsetX(*s, 6 * float(kDt));
        Vec3 moved = child->LocalPosition();
        EXPECT_NEAR(moved.x, c.direction.x * expected, 1e-4f) << int(c.space);
        EXPECT_NEAR(moved.y, c.direction.y * expected, 1e-4f) << int(c.space);
        // The child goes before the shake it points to, which is freed at the end of this pass.
        World::Destroy(child);
        Tick();
    }
}

TEST_F(ShakeManagerTest, DestroyedShakeAssetIsDropped) {
    auto s = MakeShake(0, 5, 0.2f, {1, 10});
    shaker->AddShake(s.get());
    Tick(3);
    // The shake would hold for 5 s, so it is its destruction that empties the list, not its end.
    // The manager has to notice this on the next frame and put the pose back.
    s.reset();
    Tick();
    EXPECT_TRUE(shaker->Shakes().empty());
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace dm::test
