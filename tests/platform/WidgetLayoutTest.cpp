/*
 * Checks where WidgetLayout puts the boxes of canvases and when it does the work again. The tests
 * build canvases through the fixture, call WidgetLayout::Update directly or through a tick, and
 * read back node positions, the boxes in Canvases, or the hit test that relies on them. The first
 * group covers the arithmetic of anchors, scale and render modes. The others cover layouts that
 * are kept, moved or partly redone, often by comparing them with a layout made from scratch after
 * switching the canvas off and on.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "WidgetFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/WidgetEvents.h"

namespace dm::test {
namespace {

// Compares corners by distance, not by coordinate: a corner off by 3 and 4 is 5 away. The
// tolerance itself still passes. With the empty description, gMock words its message from the
// matcher's name.
MATCHER_P2(NearRect, expected, tolerance, "") {
    return glm::length(arg.min - expected.min) <= tolerance && glm::length(arg.max - expected.max) <= tolerance;
}

class WidgetLayoutTest : public WidgetTest {};

// The size is added to the span between the anchors, so it can be negative, and the position moves
// the pivot from its place between them. For the column on the right: the pivot is at x = 1280 -
// 40 = 1240, the left edge at 1240 - 0.25 * 80 = 1220 and the right at 1300, past the window's
// edge without being clipped. Its height is 720 - 100 = 620.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect2 expected;  // screen pixels at 1280 x 720, reference resolution 1280 x 720
};

// The rectangles stay on one canvas from case to case, so the test also relies on siblings not
// affecting each other's place.
TEST_F(WidgetLayoutTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {{590, 310}, {690, 410}}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, -20}, {100, 50}, {{630, 315}, {730, 365}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {{10, 20}, {60, 50}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 80}, {{1070, 630}, {1270, 710}}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{10, 10}, {1270, 710}}},
        {"band along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {{0, 660}, {1280, 720}}},
        {"column on the right, pivot off centre", {1, 0}, {1, 1}, {0.25f, 0.5f}, {-40, 0}, {80, -100},
         {{1220, 50}, {1300, 670}}},
    };
    Canvas* canvas = MakeCanvas();
    for (auto& c : cases) {
        auto* rt = MakeRect(canvas->Node(), c.what, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        WidgetLayout::Update();
        EXPECT_THAT(WorldRect(rt->Node()), NearRect(c.expected, 1e-3f)) << c.what;
        // Exact, unlike the corners above: at scale 1 these sizes are whole numbers that floats
        // hold without rounding.
        EXPECT_EQ(rt->RectSize(), c.expected.max - c.expected.min) << c.what;
    }
}

// The scale blends the width ratio and the height ratio by the match value, multiplying powers of
// them rather than averaging. At 640 x 1280 the ratios are 0.5 and about 1.78: match 0 takes the
// first, match 1 the second, and 0.5 gives the square root of their product, about 0.94.
TEST_F(WidgetLayoutTest, ScreenCanvasScalesFromTheReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    } cases[] = {
        {1280, 720, 0.5f, 1.0f},    {2560, 1440, 0.5f, 2.0f},
        {640, 1280, 0.0f, 0.5f},    {640, 1280, 1.0f, 1280.0f / 720.0f},
        {640, 1280, 0.5f, std::sqrt(0.5f * 1280.0f / 720.0f)},
    };
    for (auto& c : cases) {
        // Each size needs a fresh world, so that the canvas made below is the only one and
        // Canvases()[0] is certain to be it.
        Engine::Get().Reset();
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeCanvas();
        canvas->matchWidthOrHeight = c.match;
        auto* button = MakeCentred(canvas->Node(), "b", {0, 0}, {100, 40});
        auto* corner = MakeRect(canvas->Node(), "corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
        WidgetLayout::Update();
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
        EXPECT_NEAR(WidgetLayout::Canvases()[0].scaleFactor, c.scale, 1e-4f) << what;
        Rect2 r = WorldRect(button->Node());
        EXPECT_NEAR(r.max.x - r.min.x, 100 * c.scale, 1e-3f) << what;
        // The centre stays at the centre and corners stay in the corners, whatever the shape.
        EXPECT_NEAR(button->Node()->Position().x, c.width / 2.0f, 1e-3f) << what;
        EXPECT_NEAR(button->Node()->Position().y, c.height / 2.0f, 1e-3f) << what;
        // The corner widget has its anchors and its pivot at (1, 1), so its upper corner must meet
        // the window's exactly, whatever the scale.
        EXPECT_THAT(WorldRect(corner->Node()).max, ::testing::Eq(Vec2(c.width, c.height))) << what;
    }
}

// The panel covers (100, 100) to (300, 200). The badge hangs in its upper right corner, and the
// fill spans half its width through its anchors alone, having no size of its own.
TEST_F(WidgetLayoutTest, ChildrenLayOutInTheirParentsRectangle) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas->Node(), "panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    auto* badge = MakeRect(panel->Node(), "badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});
    auto* fill = MakeRect(panel->Node(), "fill", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    // No rectangle of its own: it takes its parent's.
    SceneNode* plain = World::Get().CreateNode("plain", panel->Node());
    plain->AddComponent<Image>();
    WidgetLayout::Update();
    EXPECT_THAT(WorldRect(badge->Node()), NearRect(Rect2{{280, 180}, {300, 200}}, 1e-3f));
    EXPECT_THAT(WorldRect(fill->Node()), NearRect(Rect2{{100, 100}, {200, 200}}, 1e-3f));
    EXPECT_THAT(WorldRect(plain), NearRect(Rect2{{100, 100}, {300, 200}}, 1e-3f));
    // Scaling and moving the parent carries the children.
    panel->Node()->SetLocalScale({2, 2, 1});
    // With its lower left corner as pivot, the panel now covers (0, 0) to (400, 200). The badge
    // doubles to 40 pixels and keeps to the upper right corner, which gives (360, 160) to (400,
    // 200).
    panel->SetAnchoredPosition({0, 0});
    WidgetLayout::Update();
    EXPECT_THAT(WorldRect(badge->Node()), NearRect(Rect2{{360, 160}, {400, 200}}, 1e-3f));
}

// Scripts and the layout both write a widget's position. The layout must apply its own changes on
// top of what a script set, without overwriting it and without adding the offset again on each
// frame.
TEST_F(WidgetLayoutTest, WhatScriptsAddToAWidgetsPositionSurvivesTheLayout) {
    Canvas* canvas = MakeCanvas();
    auto* bar = MakeCentred(canvas->Node(), "bar", {0, 100}, {300, 20});
    WidgetLayout::Update();
    SceneNode* node = bar->Node();
    Vec3 rest = node->LocalPosition();
    EXPECT_EQ(node->Position(), Vec3(640, 460, 0));

    // A shake offsets the local position, the layout runs every frame, the shake puts it back.
    node->SetLocalPosition(rest + Vec3(6, -3, 0));
    // Several frames, because an offset applied once per layout would add up: after three it would
    // no longer be (6, -3).
    Tick(3);
    EXPECT_EQ(node->Position(), Vec3(646, 457, 0));
    node->SetLocalPosition(rest);
    Tick();
    EXPECT_EQ(node->Position(), Vec3(640, 460, 0));

    // A drag sets the world position; a later change of the layout moves it by that change only.
    node->SetPosition({100, 200, 0});
    Tick();
    EXPECT_EQ(node->Position(), Vec3(100, 200, 0));
    // The anchored position goes from (0, 100) to (10, 100), so the dragged node moves by (10, 0)
    // from where the drag left it.
    bar->SetAnchoredPosition({10, 100});
    Tick();
    EXPECT_EQ(node->Position(), Vec3(110, 200, 0));
}

// A canvas keeps its layout while nothing changes; each change it is made from shows in the
// boxes the hit test reads.
TEST_F(WidgetLayoutTest, AKeptLayoutFollowsEveryChangeItComesFrom) {
    struct Case {
        const char* what;
        std::function<void(RectTransform&)> change;
        // A negative x marks the cases where the widget can no longer be hit anywhere.
        Vec2 hitAfter;  // a point on the widget once changed; (640, 360) is off it then
    };
    // Each point is chosen so that a stale box would miss it. In the window case the scale becomes
    // 2 and the widget covers x 1180 to 1380 around its new centre; 1370 would miss a widget that
    // had moved but kept its 100 pixels. In the size case the left edge lies at 650, just past the
    // old centre.
    const std::vector<Case> cases = {
        {"a script moves it", [](RectTransform& w) { w.Node()->SetLocalPosition(w.Node()->LocalPosition() + Vec3(200, 0, 0)); }, {840, 360}},
        {"its anchored position", [](RectTransform& w) { w.SetAnchoredPosition({200, 0}); }, {840, 360}},
        {"its size and pivot", [](RectTransform& w) { w.SetSizeDelta({600, 100}); w.SetPivot({0, 0.5f}); w.SetAnchoredPosition({10, 0}); }, {1200, 360}},
        {"the window", [](RectTransform&) { Screen::SetSize(2560, 1440); }, {1370, 720}},
        {"switched off", [](RectTransform& w) { w.Node()->SetActive(false); }, {-1, -1}},
        {"moved out of the canvas", [](RectTransform& w) { w.Node()->SetParent(nullptr); }, {-1, -1}},
        {"destroyed", [](RectTransform& w) { World::Destroy(w.Node()); Engine::Get().Tick(); }, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Canvas* canvas = MakeCanvas();
        RectTransform* w = MakeCentred(canvas->Node(), "w", {0, 0}, {100, 100});
        WidgetLayout::Update();
        // The second update finds nothing changed, so the change below meets a layout that was
        // kept, not one just made.
        WidgetLayout::Update();
        ASSERT_EQ(WidgetEvents::WidgetAt({640, 360}), w->Node());
        c.change(*w);
        WidgetLayout::Update();
        EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), nullptr);
        // The test on x also keeps w from being used in the last case, where its node has been
        // destroyed.
        if (c.hitAfter.x >= 0) EXPECT_EQ(WidgetEvents::WidgetAt(c.hitAfter), w->Node());
    }
}

// Only a change a canvas is laid out from lays it out again, and only that canvas: a steady frame,
// or a change elsewhere in the world, lays out none.
TEST_F(WidgetLayoutTest, OnlyACanvasWhereSomethingChangedIsLaidOutAgain) {
    Canvas* hud = MakeCanvas("HUD");
    RectTransform* w = MakeCentred(hud->Node(), "w", {0, 0}, {100, 100});
    // The last argument leaves out the Image, so the Text is the widget's only content.
    Text* label = MakeCentred(hud->Node(), "label", {0, 100}, {200, 40}, false)->Node()->AddComponent<Text>();
    Canvas* face = MakeCanvas("face");
    face->renderMode = Canvas::RenderMode::WorldSpace;
    MakeCentred(face->Node(), "picture", {0, 0}, {50, 50});
    SceneNode* prop = World::Get().CreateNode("prop");
    struct Case {
        const char* what;
        std::function<void()> change;
        // How many canvases a single Update lays out again after the change.
        long redone;
    };
    // The changes add up from case to case. The final count of 2 is the HUD and the popup made in
    // the case before it, so moving or removing a case can alter what later ones should expect.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"a node outside every canvas moved", [&] { prop->SetLocalPosition(prop->LocalPosition() + Vec3(1, 0, 0)); }, 0},
        {"a behaviour came outside every canvas", [&] { prop->AddComponent<Text>(); }, 0},
        {"a text's words", [&] { label->text = "other words"; }, 0},
        {"a widget moved", [&] { w->Node()->SetLocalPosition(w->Node()->LocalPosition() + Vec3(5, 0, 0)); }, 1},
        {"a widget resized", [&] { w->SetSizeDelta({120, 80}); }, 1},
        {"a new text", [&] { MakeCentred(hud->Node(), "new", {0, -100}, {80, 20}, false)->Node()->AddComponent<Text>(); }, 1},
        {"a canvas's settings", [&] { face->worldSize = {200, 200}; }, 1},
        {"a new canvas", [&] { MakeCentred(MakeCanvas("popup")->Node(), "dialog", {0, 0}, {300, 200}); }, 1},
        // The screen canvases; the card face in the world keeps its boxes.
        {"the window resized", [] { Screen::SetSize(390, 844); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twice, so that nothing left by the previous case is still waiting when the counter is
        // read.
        WidgetLayout::Update();
        WidgetLayout::Update();
        const long before = WidgetLayout::CanvasesRedone();
        const std::uint64_t generation = WidgetLayout::Generation();
        c.change();
        // The three answers must agree: the return value, the running count of canvases, and a
        // generation that stays the same when no canvas is redone.
        EXPECT_EQ(WidgetLayout::Update(), c.redone > 0);
        EXPECT_EQ(WidgetLayout::CanvasesRedone() - before, c.redone);
        EXPECT_EQ(WidgetLayout::Generation() != generation, c.redone > 0);
    }
}

// Where only transforms changed (a card's canvas in flight, a shaking child) the boxes are moved
// rather than laid out again, and end with the very matrices a full layout gives.
TEST_F(WidgetLayoutTest, MovedBoxesMatchAFullLayoutBitForBit) {
    Canvas* canvas = MakeCanvas("Card face");
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->worldSize = {200, 100};
    canvas->pixelsPerUnit = 100;
    auto* frame = MakeRect(canvas->Node(), "frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {150, 80});
    MakeRect(frame->Node(), "badge", {1, 1}, {1, 1}, {1, 1}, {-4, -4}, {20, 20});
    SceneNode* spare = World::Get().CreateNode("spare", canvas->Node());
    WidgetLayout::Update();
    // Copies the matrices out, because the boxes belong to the layout and the next Update may
    // rewrite them. The canvas under test is the only one, so it is the front.
    auto boxes = [] {
        std::vector<Mat4> m;
        for (const WidgetBox& b : WidgetLayout::Canvases().front().boxes) m.push_back(b.toWorld);
        return m;
    };
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "the canvas moved whole" : "a child turned inside it");
        if (step == 0) canvas->Node()->SetPosition({3.25f, -1.5f, 7});
        else frame->Node()->SetLocalEulerAngles({0, 0, 12.5f});
        // New in the first step. In the second it sets the angles the canvas already has, so the
        // child's turn is the only real change.
        canvas->Node()->SetLocalEulerAngles({5, 33, 0});
        WidgetLayout::Update();
        const std::vector<Mat4> moved = boxes();
        // A canvas switched off and on again is laid out anew.
        canvas->Node()->SetActive(false);
        WidgetLayout::Update();
        canvas->Node()->SetActive(true);
        WidgetLayout::Update();
        // Compared without a tolerance: matrices reached by adding up small moves could differ in
        // the last bits, so moving a box has to arrive at the same values as laying it out.
        EXPECT_EQ(boxes(), moved);
    }
}

// Where part of a canvas changed shape, only that part is laid out again: the boxes, their
// rectangles and places, and the behaviours told of the pointer end as a fresh layout makes them,
// also where what was kept moved meanwhile.
TEST_F(WidgetLayoutTest, ALayoutRedoneInPartMatchesAFreshOne) {
    // The panel holds a on its left half and b on its right, with c inside b, and other lies
    // beside the panel. This gives changes at several depths, each with subtrees next to them that
    // can be kept.
    Canvas* canvas = MakeCanvas("Board");
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->worldSize = {400, 300};
    canvas->pixelsPerUnit = 100;
    auto* panel = MakeRect(canvas->Node(), "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    auto* a = MakeRect(panel->Node(), "a", {0, 0}, {0.5f, 1}, {0, 0}, {5, 5}, {-10, -10});
    auto* b = MakeRect(panel->Node(), "b", {0.5f, 0}, {1, 1}, {1, 0}, {-5, 5}, {-10, -10});
    auto* c = MakeCentred(b->Node(), "c", {0, 10}, {40, 30});
    // The buttons here and on other put entries in pointerStateShown, so the snapshot covers that
    // list as well as the boxes.
    c->Node()->AddComponent<Button>();
    auto* other = MakeCentred(canvas->Node(), "other", {100, -80}, {60, 20});
    other->Node()->AddComponent<Button>();
    // Holds copies of what a layout produced, in its order. The pointers are compared for identity
    // only, and rects takes two entries per box, its minimum and its size.
    struct Snapshot {
        std::vector<const SceneNode*> nodes;
        std::vector<Vec2> rects;
        std::vector<Mat4> places;
        std::vector<const NodeBehaviour*> shown;
        bool operator==(const Snapshot&) const = default;
    };
    auto snapshot = [] {
        Snapshot s;
        const CanvasLayout& l = WidgetLayout::Canvases().front();
        for (const WidgetBox& box : l.boxes) {
            s.nodes.push_back(box.node);
            s.rects.push_back(box.rectMin);
            s.rects.push_back(box.rectSize);
            s.places.push_back(box.toWorld);
        }
        for (const PointerStateShown& shown : l.pointerStateShown) s.shown.push_back(shown.behaviour);
        return s;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run on one canvas and build on each other, so turns and offsets from earlier ones
    // are still there later. Several pair a transform change with a change of shape elsewhere: a
    // kept subtree then needs new places although its own rectangles are unchanged.
    const std::vector<Case> cases = {
        {"a child switched off", [&] { a->Node()->SetActive(false); }},
        {"and on again", [&] { a->Node()->SetActive(true); }},
        {"a rectangle deep inside", [&] { c->SetSizeDelta({80, 10}); }},
        {"a kept subtree moved as its sibling changed", [&] {
             b->Node()->SetLocalPosition({3, -2, 0});
             a->SetAnchoredPosition({15, 0});
         }},
        {"the parent of kept subtrees moved as another changed", [&] {
             panel->Node()->SetLocalEulerAngles({0, 0, 10});
             other->SetSizeDelta({70, 25});
         }},
        {"a parent moved as one child changed and another was kept", [&] {
             panel->Node()->SetLocalEulerAngles({0, 0, 20});
             a->SetSizeDelta({-30, -10});
         }},
        {"a child added", [&] { MakeCentred(b->Node(), "d", {-20, 0}, {10, 10})->Node()->AddComponent<Button>(); }},
        {"children reordered", [&] { a->Node()->SetAsLastSibling(); }},
        {"the canvas moved as a child changed", [&] {
             canvas->Node()->SetPosition({1, 2, 3});
             other->SetPivot({0, 0});
         }},
    };
    WidgetLayout::Update();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        WidgetLayout::Update();
        // Taken before the canvas is switched off, since the fresh layout replaces the boxes it
        // reads.
        const Snapshot redone = snapshot();
        canvas->Node()->SetActive(false);
        WidgetLayout::Update();
        canvas->Node()->SetActive(true);
        WidgetLayout::Update();
        EXPECT_TRUE(snapshot() == redone);
    }
}

// The canvas is 200 x 100 layout units at 100 per scene unit, so it measures 2 x 1 in the world.
// The label has its pivot at the middle of the right edge, so its node lies on that edge.
TEST_F(WidgetLayoutTest, WorldCanvasSitsAtItsNodeInSceneUnits) {
    Canvas* canvas = MakeCanvas("Card face");
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->worldSize = {200, 100};
    canvas->pixelsPerUnit = 100;
    canvas->Node()->SetPosition({3, 0, 5});
    canvas->Node()->SetLocalEulerAngles({0, 90, 0});
    auto* label = MakeRect(canvas->Node(), "label", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 20});
    WidgetLayout::Update();
    // The right edge of a 2 x 1 face turned a quarter around Y: one unit along the face's +X,
    // which is world -Z.
    Vec3 p = label->Node()->Position();
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.z, 4, 1e-5f);
    Rect2 r = WorldRect(label->Node());
    // The label's 20 layout units divided by 100 per scene unit. The turn is around Y, so it
    // leaves heights alone.
    EXPECT_NEAR(r.max.y - r.min.y, 0.2f, 1e-5f);
    // The layout leaves a world canvas's own node where the scene put it.
    EXPECT_EQ(canvas->Node()->Position(), Vec3(3, 0, 5));
}

// The camera is moved and turned about two axes, so a plane placed without its position or
// rotation would miss. The corner widget is 20 and 30 pixels in from the upper right, which must
// be seen at (1260, 690), and its depth must equal planeDistance.
TEST_F(WidgetLayoutTest, CameraCanvasFillsTheMainCameraViewOnItsPlane) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({1, 2, -10});
    camNode->SetLocalEulerAngles({10, 20, 0});
    Camera* cam = camNode->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("HUD");
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 4;
    auto* corner = MakeRect(canvas->Node(), "corner", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -30}, {10, 10});
    auto* centre = MakeCentred(canvas->Node(), "centre", {0, 0}, {10, 10});
    WidgetLayout::Update();
    // A widget of a camera canvas has a world position that the camera sees where it is drawn.
    Vec3 s = cam->WorldToScreenPoint(corner->Node()->Position());
    EXPECT_NEAR(s.x, 1260, 1e-2f);
    EXPECT_NEAR(s.y, 690, 1e-2f);
    EXPECT_NEAR(s.z, 4, 1e-4f);
    Vec3 c = cam->WorldToScreenPoint(centre->Node()->Position());
    EXPECT_NEAR(c.x, 640, 1e-2f);
    EXPECT_NEAR(c.y, 360, 1e-2f);
}

// A canvas whose subtree is unchanged is laid out again when what places it changes: its own
// settings (a script's) or the camera it follows.
TEST_F(WidgetLayoutTest, AKeptCanvasFollowsItsSettingsAndItsCamera) {
    // Only the canvas's own settings change in this half. At scale 1 the edge widget covers x 1180
    // to 1280, and at half that 1230 to 1280, so 1200 falls off it while 1260 stays on.
    Canvas* screen = MakeCanvas("screen");
    auto* edge = MakeRect(screen->Node(), "edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100});
    WidgetLayout::Update();
    ASSERT_EQ(WidgetEvents::WidgetAt({1200, 360}), edge->Node());
    screen->referenceResolution = {2560, 1440};  // half the scale: 50 pixels wide
    WidgetLayout::Update();
    EXPECT_EQ(WidgetEvents::WidgetAt({1200, 360}), nullptr);
    EXPECT_EQ(WidgetEvents::WidgetAt({1260, 360}), edge->Node());

    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    Camera* cam = camNode->AddComponent<Camera>();
    Canvas* hud = MakeCanvas("HUD");
    hud->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    auto* centre = MakeCentred(hud->Node(), "centre", {0, 0}, {10, 10});
    WidgetLayout::Update();
    // The HUD's own nodes are not touched between updates. Its centre can stay in the middle of
    // the view only if the layout notices that the camera moved, first sideways and then along the
    // other axes too.
    for (Vec3 at : {Vec3(3, 0, 0), Vec3(3, 1, -5)}) {
        camNode->SetPosition(at);
        WidgetLayout::Update();
        const Vec3 s = cam->WorldToScreenPoint(centre->Node()->Position());
        EXPECT_NEAR(s.x, 640, 1e-2f);
        EXPECT_NEAR(s.y, 360, 1e-2f);
    }
}

// The canvases are created in an order unlike the expected one, so creation order cannot produce
// the result by chance. The one with sorting order -3 goes to the Backdrop layer and is drawn
// before the world canvas; the other two screen canvases come after it, 0 before 5.
TEST_F(WidgetLayoutTest, CanvasesDrawBackdropsThenWorldThenScreenInSortingOrderAndSkipInactiveWidgets) {
    Canvas* top = MakeCanvas("top");
    top->sortingOrder = 5;
    Canvas* bottom = MakeCanvas("bottom");
    Canvas* world = MakeCanvas("world");
    world->renderMode = Canvas::RenderMode::WorldSpace;
    Canvas* backdrop = MakeCanvas("backdrop");
    backdrop->sortingOrder = -3;
    auto* hidden = MakeCentred(bottom->Node(), "hidden", {0, 0}, {10, 10});
    MakeCentred(hidden->Node(), "under hidden", {0, 0}, {10, 10});
    MakeCentred(bottom->Node(), "shown", {0, 0}, {10, 10});
    hidden->Node()->SetActive(false);
    WidgetLayout::Update();
    const auto& canvases = WidgetLayout::Canvases();
    ASSERT_EQ(canvases.size(), 4u);
    EXPECT_EQ(canvases[0].canvas, backdrop);
    EXPECT_EQ(canvases[0].layer, CanvasLayout::Layer::Backdrop);
    EXPECT_EQ(canvases[1].canvas, world);
    EXPECT_EQ(canvases[1].layer, CanvasLayout::Layer::World);
    EXPECT_EQ(canvases[2].canvas, bottom);
    EXPECT_EQ(canvases[3].canvas, top);
    // The first box is the canvas's own. The hidden widget has none, and neither does its child,
    // which is switched on itself but lies under an inactive parent.
    ASSERT_EQ(canvases[2].boxes.size(), 2u);
    EXPECT_EQ(canvases[2].boxes[1].node->Name(), "shown");
}

}  // namespace
}  // namespace dm::test
