/*
 * Checks four small motion and fade components, each alone on a node in an otherwise nearly empty
 * world. Each test builds its node, runs a known number of frames at 60 a second, and compares the
 * result with a value worked out by hand. FadeScreen depends on the game clock, Cam_move on the
 * frame time, ParalaxeMove on the pointer, and Billboard on the main camera, which is why the last
 * two tests create one through MainCamera.
 */
#include <cmath>

#include "EngineFixture.h"
#include "fx/Billboard.h"
#include "fx/Cam_move.h"
#include "fx/FadeScreen.h"
#include "fx/ParalaxeMove.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace dm::test {
namespace {

class MotionHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
    }
    // The tag is set before the first frame, so the components under test can find this as the
    // main camera. The default angles look along z from 10 units back.
    Camera* MainCamera(Vec3 euler = {0, 0, 0}) {
        SceneNode* n = World::Get().CreateNode("Main Camera");
        n->SetTag("MainCamera");
        n->SetPosition({0, 0, -10});
        n->SetEulerAngles(euler);
        return n->AddComponent<Camera>();
    }
    static void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
};

TEST_F(MotionHelpersTest, FadeScreenFollowsTheGameClockAndSwitchesItsNodeOff) {
    SceneNode* node = World::Get().CreateNode("Splash");
    Image* image = node->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    node->AddComponent<FadeScreen>();
    // With speed 0.2 and delay 1: opaque until 5 s, 0.6 at 7 s, off at 9.75 s (opacity 0.05).
    struct Step { int frames; float alpha; bool active; } steps[] = {
        {240, 1, true}, {180, 0.6f, true}, {60, 0.4f, true}, {100, 0.0667f, true}, {10, 0.05f, false}};
    // The frames add up to 4, 7, 8, 9.67 and 9.83 s. Past 5 s the opacity is 1 - 0.2 * (t - 5), so
    // 9.67 s gives 0.0667. The last row expects 0.05, not 0.033, because the node went off at 9.75
    // s and its image stopped changing there.
    for (const Step& s : steps) {
        Tick(s.frames);
        EXPECT_NEAR(image->color.a, s.alpha, 2e-3f) << Time::GameTime();
        EXPECT_EQ(node->ActiveSelf(), s.active) << Time::GameTime();
    }
    EXPECT_EQ(image->color.r, 0.2f) << "only the opacity changes";
    EXPECT_EQ(image->color.b, 0.6f);
}

TEST_F(MotionHelpersTest, FadeScreenCreatedLateSwitchesOffOnItsFirstFrameAndCopesWithoutAnImage) {
    // 20 s is well past the 9.75 s at which the fade ends. The clock counts from the start of the
    // game, not from the node's creation, so a late node has no fade left to show.
    Tick(20 * 60);
    SceneNode* late = World::Get().CreateNode("Late");
    late->AddComponent<Image>();
    late->AddComponent<FadeScreen>();
    SceneNode* bare = World::Get().CreateNode("NoImage");
    bare->AddComponent<FadeScreen>();
    Tick();
    EXPECT_FALSE(late->ActiveSelf());
    EXPECT_FALSE(bare->ActiveSelf());
}

TEST_F(MotionHelpersTest, CamMoveTurnsAboutItsOwnUpAxisEachFrame) {
    SceneNode* node = World::Get().CreateNode("Island");
    node->SetLocalEulerAngles({30, 0, 0});
    Quat start = node->LocalRotation();
    node->AddComponent<Cam_move>()->SpeedRotate = 100;
    Tick(10);
    // Multiplying on the right turns about the node's own, tilted y axis; on the left it would
    // turn about the parent's. The absolute dot product accepts q and -q, which are the same
    // rotation.
    Quat expected = start * glm::angleAxis(glm::radians(10.0f), Vec3{0, 1, 0});
    EXPECT_NEAR(std::fabs(glm::dot(node->LocalRotation(), expected)), 1.0f, 1e-6f) << "1 degree a frame";
    ExpectNear(node->Up(), start * Vec3{0, 1, 0});  // its own up axis stays put
}

TEST_F(MotionHelpersTest, ParalaxeMoveFollowsThePointerInTheViewportAtDepthZero) {
    MainCamera();
    SceneNode* node = World::Get().CreateNode("Layer");
    node->SetPosition({3, -1, 7});
    node->AddComponent<ParalaxeMove>()->moveModifier = 2;
    // Expected x and y are the start plus the viewport position times moveModifier. Pointer (320,
    // 540) is (0.25, 0.75) of the screen, so 3 + 0.25 * 2 = 3.5 and -1 + 0.75 * 2 = 0.5. The z of
    // 7 is replaced by 0.
    struct Case { Vec2 pointer; Vec3 expected; } cases[] = {
        {{640, 360}, {4, 0, 0}}, {{0, 0}, {3, -1, 0}}, {{1280, 720}, {5, 1, 0}}, {{320, 540}, {3.5f, 0.5f, 0}}};
    for (const Case& c : cases) {
        Pointer(PointerEvent::Action::Move, c.pointer);
        Tick();
        ExpectNear(node->Position(), c.expected);
    }
    auto* helper = node->GetComponent<ParalaxeMove>();
    ExpectNear(helper->StartPos, {3, -1, 7});
}

TEST_F(MotionHelpersTest, BillboardFacesTheWayTheCameraLooksAndStaysUpright) {
    Camera* cam = MainCamera({20, 30, 0});
    SceneNode* node = World::Get().CreateNode("Label");
    node->SetPosition({5, 2, 0});
    node->AddComponent<Billboard>();
    Tick();
    ExpectNear(node->Forward(), cam->Forward());
    EXPECT_NEAR(node->Right().y, 0, 1e-5f) << "no roll";
    EXPECT_GT(node->Up().y, 0);

    // Straight down, as a map camera may look: the camera's own up takes over, nothing breaks.
    cam->Node()->SetEulerAngles({90, 0, 0});
    Tick();
    ExpectNear(node->Forward(), cam->Forward());
    ExpectNear(node->Up(), cam->Node()->Up());

    // The cached camera gone: the next main camera is taken.
    World::Get().Destroy(cam->Node());
    // This frame runs with no camera at all, so the billboard must cope with that before the next
    // one appears.
    Tick();
    Camera* other = MainCamera({0, -45, 0});
    Tick();
    ExpectNear(node->Forward(), other->Forward());
}

}  // namespace
}  // namespace dm::test
