/*
 * Presses, drags and releases the pointer over a 3D box and over a canvas handle, and checks where
 * the dragged node ends up. Drag() feeds the gesture one event per frame, and Screen() projects a
 * node back to pixels plus depth, so that results can be compared with the pointer's path.
 * DragObject keeps the grab offset and the node's depth, whereas DragAndDrop puts its target right
 * under the pointer at the near plane.
 */
#include "WidgetFixture.h"
#include "menu/DragAndDrop.h"
#include "menu/DragObject.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"

namespace dm::test {
namespace {

class DragTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        SceneNode* camNode = World::Get().CreateNode("Main Camera");
        camNode->SetTag("MainCamera");
        camNode->SetPosition({0, 1, -10});
        // The tilt makes depth along the view differ from world z, so a drag that merely kept z
        // would be caught.
        camNode->SetLocalEulerAngles({5, 0, 0});
        cam_ = camNode->AddComponent<Camera>();
    }
    // The pointer hovers over the start for a frame before it is pressed there. The moves are
    // absolute screen positions, not steps.
    void Drag(Vec2 from, std::initializer_list<Vec2> moves) {
        Pointer(PointerEvent::Action::Move, from);
        Tick();
        Pointer(PointerEvent::Action::Down, from);
        Tick();
        for (Vec2 m : moves) {
            Pointer(PointerEvent::Action::Move, m);
            Tick();
        }
        // Releases at the last move, so the list must hold at least one position.
        Pointer(PointerEvent::Action::Up, *(moves.end() - 1));
        Tick();
    }
    Vec3 Screen(const SceneNode* n) const { return cam_->WorldToScreenPoint(n->Position()); }
    Camera* cam_ = nullptr;
};

TEST_F(DragTest, ADraggedObjectKeepsItsGrabOffsetAndDepth) {
    SceneNode* box = World::Get().CreateNode("Box");
    box->SetPosition({1, 0.5f, 4});
    box->AddComponent<BoxCollider>();
    auto* drag = box->AddComponent<DragObject>();
    Vec3 start = Screen(box);
    Vec2 grab = Vec2(start) + Vec2(12, -8);  // off centre, on the box
    Drag(grab, {grab + Vec2(100, 40), grab + Vec2(250, 90)});
    Vec3 now = Screen(box);
    // The box moves by the pointer's total travel, 250 by 90 pixels, and not to the pointer
    // itself, which was 12 and -8 pixels off centre.
    EXPECT_NEAR(now.x, start.x + 250, 0.05f);
    EXPECT_NEAR(now.y, start.y + 90, 0.05f);
    EXPECT_NEAR(now.z, start.z, 1e-3f) << "dragged at the depth it had";

    // A new press at the other side takes a new offset: the box does not jump to the pointer.
    Vec3 before = box->Position();
    Vec2 second = Vec2(now) + Vec2(-10, 10);
    Pointer(PointerEvent::Action::Move, second);
    Tick();
    Pointer(PointerEvent::Action::Down, second);
    Tick();
    EXPECT_NEAR(glm::length(box->Position() - before), 0, 1e-4f);
    EXPECT_NEAR(drag->Depth(), now.z, 1e-3f);
    Vec3 grabbed = cam_->ScreenToWorldPoint({second.x, second.y, drag->Depth()});
    EXPECT_NEAR(glm::length(drag->Offset() - (before - grabbed)), 0, 1e-4f);
}

TEST_F(DragTest, DragAndDropMovesItsNodeToTheNearPlaneAndLogsEveryEvent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* handle = MakeCentred(canvas->Node(), "Handle", {0, 0}, {200, 200});
    SceneNode* moved = World::Get().CreateNode("Moved");
    moved->SetPosition({3, 2, 25});
    handle->Node()->AddComponent<DragAndDrop>()->nique = Handle<SceneNode>(moved);
    Tick();
    Vec2 centre(640, 360);
    const Vec2 end = centre + Vec2(120, -60);
    // Three moves give one OnBeginDrag and three OnDrag lines, so the first move both begins the
    // drag and counts as a step of it.
    Drag(centre, {centre + Vec2(30, 0), centre + Vec2(60, -20), end});
    Vec3 at = Screen(moved);
    EXPECT_NEAR(at.x, end.x, 0.05f);
    EXPECT_NEAR(at.y, end.y, 0.05f);
    EXPECT_NEAR(at.z, cam_->nearClipPlane, 1e-4f);
    std::vector<std::string> lines;
    // Keeps only the lines starting with "On", so other logging cannot upset the order compared
    // below.
    for (auto& l : log_.Lines())
        if (l.text.rfind("On", 0) == 0) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"OnPointerDown", "OnBeginDrag", "OnDrag", "OnDrag", "OnDrag", "OnEndDrag"}));
}

}  // namespace
}  // namespace dm::test
