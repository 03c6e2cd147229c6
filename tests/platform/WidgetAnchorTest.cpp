/*
 * Checks that a node carrying a WidgetAnchor keeps appearing at its widget's place on the screen.
 * One test body runs over a table of changes: each case builds its own scene, lets it settle,
 * applies its change, ticks again, then projects the node through the camera and compares the
 * result with the widget.
 */
#include <gmock/gmock.h>

#include <functional>

#include "WidgetFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/WidgetAnchor.h"

namespace dm::test {
namespace {

class WidgetAnchorTest : public WidgetTest {};

// An anchored node stays where its widget is seen, at its own distance from the camera, through
// frames where nothing moves and after each thing it is placed from changes.
TEST_F(WidgetAnchorTest, TheNodeFollowsEachThingItIsPlacedFrom) {
    struct Scene3 {
        Camera* cam;
        RectTransform* widget;
        SceneNode* holder;  // the anchored node's parent
        SceneNode* anchored;
    };
    struct Case {
        const char* what;
        std::function<void(Scene3&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene3&) {}},
        {"the widget moves", [](Scene3& s) { s.widget->SetAnchoredPosition({-300, 120}); }},
        {"the camera turns", [](Scene3& s) { s.cam->Node()->SetLocalEulerAngles({5, -15, 0}); }},
        {"the camera zooms", [](Scene3& s) { s.cam->fieldOfView = 40; }},
        {"its parent moves", [](Scene3& s) { s.holder->SetLocalPosition({3, -1, 2}); }},
        {"a script moves it", [](Scene3& s) { s.anchored->SetLocalPosition({0, 0, 1}); }},
        {"the window turns", [](Scene3&) { Screen::SetSize(720, 1280); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting again for each case keeps one change, such as the 720 x 1280 window, out of the
        // next, so the pointers in Scene3 hold for one pass only.
        Engine::Get().Reset();
        Screen::SetSize(1280, 720);
        SceneNode* camNode = World::Get().CreateNode("cam");
        camNode->SetTag("MainCamera");
        camNode->SetPosition({0, 1, -10});
        Scene3 s{camNode->AddComponent<Camera>(), nullptr, World::Get().CreateNode("holder"), nullptr};
        s.widget = MakeRect(MakeCanvas()->Node(), "slot", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {200, 150}, {10, 10});
        s.holder->SetLocalPosition({1, 0, 0});
        s.anchored = World::Get().CreateNode("card place", s.holder);
        s.anchored->AddComponent<WidgetAnchor>()->widget = Handle<SceneNode>(s.widget->Node());
        for (int i = 0; i < 3; ++i) Tick();
        c.change(s);
        // Measured after the change and before the ticks, because the change may itself alter the
        // distance to keep: the script's move puts the node at world (1, 0, 1), 11 units in front
        // of the camera at z = -10.
        const float depth = glm::dot(s.anchored->Position() - camNode->Position(), camNode->Forward());
        for (int i = 0; i < 2; ++i) Tick();
        const Vec3 seen = s.cam->WorldToScreenPoint(s.anchored->Position());
        // A screen canvas places widgets in pixels, so this compares directly with the camera's
        // screen point.
        const Vec3 widgetAt = s.widget->Node()->Position();
        EXPECT_NEAR(seen.x, widgetAt.x, 1e-2f);
        EXPECT_NEAR(seen.y, widgetAt.y, 1e-2f);
        EXPECT_NEAR(seen.z, depth, 1e-3f);
    }
}

}  // namespace
}  // namespace dm::test
