/*
 * Checks the camera's conversions between world, screen and viewport, and the ray casts and
 * pointer events that work in its view. The tests share a 1280 by 720 screen and a main camera at
 * z -10 that looks along +z, so pixel (640, 360) aims at the world's origin. Box places colliders
 * in that view and gives each a Recorder, whose entries in the shared Journal show what was called
 * and in what order. Tests of input send pointer events and run frames with Tick before they read
 * the Journal; casts and conversions are asked directly.
 */
#include <functional>

#include "EngineFixture.h"
#include "TestBehaviours.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"

namespace dm::test {
namespace {

class CameraPhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        Journal().clear();
        Screen::SetSize(1280, 720);
        SceneNode* n = World::Get().CreateNode("Main Camera");
        n->SetTag("MainCamera");
        n->SetPosition({0, 0, -10});
        cam = n->AddComponent<Camera>();
    }
    // The box is centred on the given position and one unit wide unless a test changes it. Its
    // name is also its label in the Journal.
    BoxCollider* Box(const std::string& name, Vec3 at, int layer = 0) {
        SceneNode* n = World::Get().CreateNode(name);
        n->SetPosition(at);
        n->SetLayer(layer);
        n->AddComponent<Recorder>()->label = name;
        return n->AddComponent<BoxCollider>();
    }
    Camera* cam = nullptr;
};

TEST_F(CameraPhysicsTest, ConversionsRoundTrip) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho);
        cam->orthographic = ortho;
        cam->Node()->SetEulerAngles({20, 30, 0});
        for (Vec3 p : {Vec3(0, 0, 0), Vec3(3, -2, 5), Vec3(-4, 1, 12)}) {
            Vec3 s = cam->WorldToScreenPoint(p);
            Vec3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(glm::distance(back, p), 0, 1e-3);
            Vec3 v = cam->ScreenToViewportPoint(s);
            EXPECT_NEAR(glm::distance(cam->ViewportToWorldPoint(v), p), 0, 1e-3);
        }
    }
    // The loop left the camera orthographic and turned.
    cam->orthographic = false;
    cam->Node()->SetEulerAngles({0, 0, 0});
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);  // depth in front of the camera
    EXPECT_EQ(Camera::Main(), cam);
    // The top of the view follows the field of view as it changes, both ways.
    for (float fov : {60.0f, 90.0f, 30.0f}) {
        SCOPED_TRACE(fov);
        cam->fieldOfView = fov;
        // Half the view's height at distance 10 is 10 * tan(fov / 2): at 90 degrees that is 10,
        // and the point lands at pixel height 720, the top.
        const Vec3 top(0, 10 * std::tan(glm::radians(fov) / 2), 0);
        EXPECT_NEAR(cam->WorldToScreenPoint(top).y, 720, 1e-2);
        EXPECT_NEAR(glm::distance(cam->ScreenToWorldPoint({640, 720, 10}), top), 0, 1e-3);
    }
}

TEST_F(CameraPhysicsTest, TheMainCameraFollowsItsTagItsStateAndItsDestruction) {
    SceneNode* other = World::Get().CreateNode("Other Camera");
    Camera* second = other->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), cam);
    cam->Node()->SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    other->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), second);
    cam->Node()->SetTag("MainCamera");
    // Both cameras carry the tag now; switching one off settles which is main.
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), cam);
    other->SetActive(true);
    // The answer must change at once, with no Tick in between.
    World::Destroy(cam->Node());
    EXPECT_EQ(Camera::Main(), second);
}

TEST_F(CameraPhysicsTest, RaycastHitsTheNearestBoxAndSkipsTheIgnoredLayer) {
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 0});
    // Nearest of the three to the camera, so it would win if its layer counted.
    Box("ignored", {0, 0, -5}, Physics::kIgnoreRaycastLayer);
    auto hit = Physics::Raycast(cam->ScreenPointToRay({640, 360}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->node->Name(), "near");
    // The near box's front lies at z -0.5, which is 9.5 from the camera, and the distance counts
    // from the near plane: with that at 0.5 it would be 9.0.
    EXPECT_NEAR(hit->distance, 9.5f - cam->nearClipPlane, 1e-3);
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({10, 10})).has_value());
    // Rotated and scaled boxes are hit where they are.
    BoxCollider* wide = Box("wide", {6, 0, 0});
    wide->Node()->SetLocalScale({4, 1, 1});
    wide->Node()->SetEulerAngles({0, 0, 90});  // now tall, not wide
    // The turned box reaches from y -2 to 2, so 1.8 is inside; without the turn it would end at
    // 0.5.
    Vec3 above = cam->WorldToScreenPoint({6, 1.8f, 0});
    auto tall = Physics::Raycast(cam->ScreenPointToRay({above.x, above.y}));
    ASSERT_TRUE(tall.has_value());
    EXPECT_EQ(tall->node->Name(), "wide");
}

// The casts keep an index of the boxes; every change after a first cast must reach it.
TEST_F(CameraPhysicsTest, RaycastSeesBoxesChangedSinceTheLastCast) {
    SceneNode* holder = World::Get().CreateNode("holder");
    BoxCollider* box = Box("box", {0, 0, 0});
    box->Node()->SetParent(holder);
    Box("backstop", {0, 0, 20});
    const Ray centre = cam->ScreenPointToRay({640, 360});
    auto hitName = [&] {
        auto hit = Physics::Raycast(centre);
        return hit ? hit->node->Name() : std::string("nothing");
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    // Cases run in order and build on each other. The box at x 5 with a width of 11 spans -0.5 to
    // 10.5 and so covers the ray at x 0; the parent then lifts it by 8. Leaving the parent keeps
    // the local position, which puts it back at y 0.
    const Case cases[] = {
        {"the box moves away", [&] { box->Node()->SetPosition({5, 0, 0}); }, "backstop"},
        {"it grows back under the ray", [&] { box->SetSize({11, 1, 1}); }, "box"},
        {"its parent moves it away", [&] { holder->SetLocalPosition({0, 8, 0}); }, "backstop"},
        {"it leaves the moved parent", [&] { box->Node()->SetParent(nullptr, false); }, "box"},
        {"it is switched off", [&] { box->Node()->SetActive(false); }, "backstop"},
        {"it comes back", [&] { box->Node()->SetActive(true); }, "box"},
        {"its centre goes off the ray", [&] { box->SetCenter({0, 30, 0}); }, "backstop"},
    };
    // This first cast comes before the changes, so an index built now and not refreshed would give
    // stale names below.
    ASSERT_EQ(hitName(), "box");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(hitName(), c.expected);
    }
}

TEST_F(CameraPhysicsTest, APressedColliderKeepsThePointerUntilTheRelease) {
    Box("card", {0, 0, 0});
    Box("other", {3, 0, 0});
    Tick();
    const Vec3 other = Camera::Main()->WorldToScreenPoint({3, 0, 0});
    // Returns the pointer steps since the last call and drops the Journal's other entries with
    // them.
    auto events = [] {
        std::vector<std::string> out;
        for (auto& j : Journal())
            for (const char* step : {":enter", ":exit", ":down", ":drag", ":up"})
                if (j.ends_with(step)) out.push_back(j);
        Journal().clear();
        return out;
    };
    struct Case {
        const char* what;
        bool releaseInTheMoveFrame;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Drag and release go to the pressed collider; it is left only after the release, and
        // the collider under the pointer is entered then.
        {"move, then release", false,
         {"card:enter", "card:down", "card:drag", "card:up", "card:exit", "other:enter"}},
        // A flick: the last move reaches the pressed collider as a drag before the release.
        {"move and release in one frame", true,
         {"card:enter", "card:down", "card:drag", "card:up", "card:exit", "other:enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parks the pointer off both boxes and throws the entries away, so that a case starts with
        // nothing hovered.
        Pointer(PointerEvent::Action::Move, {10, 10});
        Tick();
        events();
        Pointer(PointerEvent::Action::Move, {640, 360});
        Tick();
        Pointer(PointerEvent::Action::Down, {640, 360});
        Tick();
        Pointer(PointerEvent::Action::Move, {other.x, other.y});
        if (!c.releaseInTheMoveFrame) Tick();
        Pointer(PointerEvent::Action::Up, {other.x, other.y});
        Tick();
        EXPECT_EQ(events(), c.expected);
    }
}

// A hover that processes on a pointer hit: called on frames with input and on those in which a
// collider is under the pointer, also one that moved there under a pointer standing still;
// frames with neither may be skipped.
TEST_F(CameraPhysicsTest, AProcessorOnAPointerHitRunsWhileAColliderIsUnderThePointer) {
    Engine::Get().SetSkipSettledFrames(true);
    SceneNode* boxNode = Box("box", {3, 0, 0})->Node();
    boxNode->GetComponent<Recorder>()->SetProcessing(NodeBehaviour::Processing::kOff);
    auto* hover = World::Get().CreateNode("hover")->AddComponent<Recorder>();
    hover->label = "hover";
    hover->SetProcessing(NodeBehaviour::Processing::kOnPointerHit);
    // Clears as it counts, so a result covers the frames since the call before.
    auto updates = [] { return CountAndClearJournal("hover:update"); };
    Pointer(PointerEvent::Action::Move, {640, 360});
    Tick();
    EXPECT_EQ(updates(), 1) << "a frame with input";
    const long skipped = Engine::Get().SkippedFrames();
    Tick(5);
    EXPECT_EQ(updates(), 0) << "nothing under a pointer standing still";
    // At least one of the five idle frames was skipped outright, not run without calling the
    // hover.
    EXPECT_GT(Engine::Get().SkippedFrames(), skipped);
    boxNode->SetPosition({0, 0, 0});
    Tick(3);
    EXPECT_EQ(updates(), 3) << "a collider moved under the pointer";
    // The collider is still under the pointer, so the count of 0 comes from the switch alone.
    hover->SetProcessing(NodeBehaviour::Processing::kOff);
    Tick(2);
    EXPECT_EQ(updates(), 0) << "switched off";
}

}  // namespace
}  // namespace dm::test
