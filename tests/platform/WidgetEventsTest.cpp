/*
 * Checks how pointer events become widget steps: which widget is found at a point, which node
 * receives a press, release, click or drag, and how hover and press are told to the widget. Tests
 * queue events with Pointer and a Tick delivers them, so the place of the ticks decides which
 * events share a frame. Recorders write their steps to the shared Journal, and Steps filters it so
 * that whole sequences can be compared in order. The window is 1280 x 720, so a widget centred on
 * a screen canvas with offset (0, 0) lies around (640, 360).
 */
#include <algorithm>

#include "TestBehaviours.h"
#include "WidgetFixture.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/Routine.h"
#include "platform/ui/WidgetEvents.h"
#include "platform/ui/WidgetHandlers.h"
#include "platform/ui/WidgetPointerTarget.h"

namespace dm::test {
namespace {

// Records every widget step it gets, with the pointer position.
class WidgetRecorder : public Recorder,
                       public WidgetPressHandler,
                       public WidgetReleaseHandler,
                       public WidgetClickHandler,
                       public WidgetDragHandler {
public:
    void OnWidgetPress(const PointerEventData& e) override { Write("press", e); }
    void OnWidgetRelease(const PointerEventData& e) override { Write("release", e); }
    void OnWidgetClick(const PointerEventData& e) override { Write("click", e); }
    void OnWidgetDragStart(const PointerEventData& e) override { Write("dragstart", e); }
    void OnWidgetDrag(const PointerEventData& e) override { Write("drag", e); }
    void OnWidgetDragEnd(const PointerEventData& e) override { Write("dragend", e); }
    // This overload hides the one-argument Write of Recorder, so the base call has to be
    // qualified. The event is kept on each step, so last belongs to the latest one: when dragstart
    // and drag come in the same frame, it is the drag's.
    void Write(const std::string& step, const PointerEventData& e) {
        Recorder::Write(step);
        last = e;
    }
    PointerEventData last;
};

// Takes presses only; drags go on to its ancestors.
class PressOnly : public Recorder, public WidgetPressHandler {
public:
    void OnWidgetPress(const PointerEventData&) override { Write("press"); }
};

// The journal's widget steps, without the lifecycle.
std::vector<std::string> Steps() {
    static const std::vector<std::string> widget = {"press", "release", "click", "dragstart", "drag", "dragend"};
    std::vector<std::string> out;
    // The label before the colon is left out of the comparison but kept in the result: "w:press"
    // is matched as "press", while "box:down" is dropped. A line without a colon is compared
    // whole, since npos + 1 wraps to 0.
    for (auto& line : Journal())
        if (std::find(widget.begin(), widget.end(), line.substr(line.find(':') + 1)) != widget.end()) out.push_back(line);
    return out;
}

class WidgetEventsTest : public WidgetTest {
protected:
    // The base fixture is set up first because MakeCanvas needs its world. The Journal is shared
    // between tests, so it is emptied here before a test writes to it.
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterTestTypes();
        Journal().clear();
        canvas_ = MakeCanvas();
    }
    // The label prefixes the recorder's lines in the Journal, so it has to be set before the first
    // step is delivered.
    WidgetRecorder* Record(RectTransform* rt, const std::string& label) {
        auto* r = rt->Node()->AddComponent<WidgetRecorder>();
        r->label = label;
        return r;
    }
    // The callback keeps the pointer, not a copy of the count, so the caller's int has to live as
    // long as the button can be clicked. At offset (0, 0) the button covers x 540 to 740 and y 330
    // to 390.
    Button* MakeButton(Vec2 at, int* clicks) {
        auto* rt = MakeCentred(canvas_->Node(), "button", at, {200, 60});
        auto* b = rt->Node()->AddComponent<Button>();
        b->onClick.Add(Callback<>::Lambda([clicks] { ++*clicks; }));
        return b;
    }
    // The tick delivers the move before the caller checks anything, and gives it a frame of its
    // own.
    void Move(Vec2 at) {
        Pointer(PointerEvent::Action::Move, at);
        Tick();
    }
    Canvas* canvas_ = nullptr;
};

// The first click comes from Tap. The second has press and release queued with no tick between
// them, so both arrive in one frame and must still count as one click, taking the total from 1 to
// 2.
TEST_F(WidgetEventsTest, TapOnAButtonClicksItOnceWhetherOrNotPressAndReleaseShareAFrame) {
    int clicks = 0;
    MakeButton({0, 0}, &clicks);
    Tick();
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    Pointer(PointerEvent::Action::Down, {650, 365});
    Pointer(PointerEvent::Action::Up, {650, 365});
    Tick(2);
    EXPECT_EQ(clicks, 2);
}

// Three near misses share one counter, so a click from any of them would leave it above 0 at the
// end. The button's right edge is at x = 740, which puts (900, 360) well beside it.
TEST_F(WidgetEventsTest, ClickNeedsPressAndReleaseOverTheSameWidget) {
    int clicks = 0;
    MakeButton({0, 0}, &clicks);
    Tick();
    // Pressed on it, released beside it.
    Pointer(PointerEvent::Action::Down, {640, 360});
    Tick();
    Pointer(PointerEvent::Action::Up, {900, 360});
    Tick();
    // Pressed beside it, released on it.
    Pointer(PointerEvent::Action::Down, {900, 360});
    Tick();
    Pointer(PointerEvent::Action::Up, {640, 360});
    Tick();
    // Secondary button.
    Pointer(PointerEvent::Action::Down, {640, 360}, 1);
    Tick();
    Pointer(PointerEvent::Action::Up, {640, 360}, 1);
    Tick();
    EXPECT_EQ(clicks, 0);
}

// The card covers x 540 to 740 and y 260 to 460. The pointer first moves about 3 pixels, then far
// enough to begin a drag, then leaves the card, which keeps receiving the drag until the release.
TEST_F(WidgetEventsTest, DragStartsPastTheThresholdSendsEachMoveAndEndsWithoutAClick) {
    auto* r = Record(MakeCentred(canvas_->Node(), "card", {0, 0}, {200, 200}), "w");
    Tick();
    Pointer(PointerEvent::Action::Down, {640, 360});
    Tick();
    Move({643, 361});  // within the threshold: still a press
    EXPECT_EQ(Steps(), (std::vector<std::string>{"w:press"}));
    Move({700, 380});
    // The event tells two distances apart: delta counts from the pointer's previous place, (700,
    // 380) - (643, 361) = (57, 19), while pressPosition stays where the press began.
    EXPECT_EQ(r->last.position, Vec2(700, 380));
    EXPECT_EQ(r->last.pressPosition, Vec2(640, 360));
    EXPECT_EQ(r->last.delta, Vec2(57, 19));
    Tick();  // no movement: no drag step
    Move({1000, 100});  // off the widget: the drag goes on
    Pointer(PointerEvent::Action::Up, {1000, 100});
    Tick();
    // The first move past the threshold gives both dragstart and drag. The release still reaches
    // the card with the pointer off it, comes before dragend, and brings no click because the
    // press became a drag.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"w:press", "w:dragstart", "w:drag", "w:drag", "w:release",
                                                   "w:dragend"}));
}

// The icon has no handlers, and the grip handles presses alone, so the two halves show steps
// passing from the widget that was hit to an ancestor.
TEST_F(WidgetEventsTest, StepsGoUpToTheFirstNodeThatTakesThem) {
    auto* panel = MakeCentred(canvas_->Node(), "panel", {0, 0}, {400, 400});
    Record(panel, "panel");
    MakeCentred(panel->Node(), "icon", {0, 0}, {100, 100});
    auto* grip = MakeCentred(panel->Node(), "grip", {120, 0}, {60, 60});
    // The grip covers x 730 to 790 inside the panel, which covers 440 to 840. The move from 760 to
    // 800 therefore leaves the grip but not the panel.
    grip->Node()->AddComponent<PressOnly>()->label = "grip";
    Tick();
    Tap({640, 360});  // the icon takes nothing: its panel gets the steps
    EXPECT_EQ(Steps(), (std::vector<std::string>{"panel:press", "panel:release", "panel:click"}));
    Journal().clear();
    // The grip takes the press; the drag goes on to the panel.
    Pointer(PointerEvent::Action::Down, {760, 360});
    Tick();
    Move({800, 360});
    Pointer(PointerEvent::Action::Up, {800, 360});
    Tick();
    // Each kind of step looks for its own taker. The panel gets the drag, but neither a release
    // nor a click, since the press went to the grip.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"grip:press", "panel:dragstart", "panel:drag", "panel:dragend"}));
}

// Three canvases with sorting orders -1, 0 and 1 overlap. The test then takes the candidates at
// the centre away one at a time, from front to back, until no widget is left to hit.
TEST_F(WidgetEventsTest, TheTopmostWidgetThatCatchesThePointerIsHit) {
    auto* below = MakeCentred(canvas_->Node(), "below", {0, 0}, {300, 300});
    auto* above = MakeCentred(canvas_->Node(), "above", {0, 0}, {100, 100});
    Canvas* popup = MakeCanvas("popup");
    popup->sortingOrder = 1;
    auto* dialog = MakeCentred(popup->Node(), "dialog", {200, 0}, {100, 100});
    Canvas* back = MakeCanvas("back");
    back->sortingOrder = -1;
    auto* backdrop = MakeCentred(back->Node(), "backdrop", {0, 0}, {1280, 720});
    Tick();
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), above->Node());  // later sibling draws on top
    EXPECT_EQ(WidgetEvents::WidgetAt({840, 360}), dialog->Node());  // higher sorting order
    EXPECT_EQ(WidgetEvents::WidgetAt({10, 10}), backdrop->Node());
    // No tick stands between these changes and the queries: raycastTarget and the image's enabled
    // state count at the moment WidgetAt is called.
    above->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), below->Node());
    below->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), backdrop->Node());
    back->Node()->SetActive(false);
    Tick();
    // The widgets of the middle canvas are still active here, but one lets the pointer through and
    // the other has its image disabled, so neither catches it.
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), nullptr);
}

// A pointer at rest asks for the same point frame after frame: what it finds there follows every
// change, whether the change moves boxes or not (what catches the pointer, the camera).
TEST_F(WidgetEventsTest, WhatIsUnderAPointerAtRestFollowsEveryChange) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>();
    auto* below = MakeCentred(canvas_->Node(), "below", {0, 0}, {300, 300});
    auto* above = MakeCentred(canvas_->Node(), "above", {300, 0}, {100, 100});
    Canvas* sign = MakeCanvas("sign");
    sign->renderMode = Canvas::RenderMode::WorldSpace;
    // A world canvas lets the pointer through by default, so the sign has to ask for it before its
    // picture can be found.
    sign->worldPointerEvents = true;
    sign->worldSize = {400, 400};
    auto* picture = MakeCentred(sign->Node(), "picture", {0, 0}, {400, 400});
    Canvas* popup = nullptr;
    const Vec2 at{640, 360};
    struct Step {
        const char* what;
        std::function<void()> change;
        // The expected node is looked up after the change rather than stored in the table, because
        // the popup and its backdrop do not exist when the table is built.
        std::function<SceneNode*()> found;
    };
    // The steps build on each other, so their order matters. For example, the picture in the world
    // is found only once the screen's widget is off, and the backdrop only once the world canvas
    // has stopped catching.
    const std::vector<Step> steps = {
        {"at rest", [] {}, [&] { return below->Node(); }},
        {"a widget slid under it", [&] { above->SetAnchoredPosition({0, 0}); }, [&] { return above->Node(); }},
        {"that widget lets it through", [&] { above->GetComponent<Image>()->raycastTarget = false; },
         [&] { return below->Node(); }},
        {"the screen's widget went", [&] { below->Node()->SetActive(false); }, [&] { return picture->Node(); }},
        {"the camera turned away", [&] { camNode->SetPosition({5, 0, -10}); }, [] { return nullptr; }},
        {"and back", [&] { camNode->SetPosition({0, 0, -10}); }, [&] { return picture->Node(); }},
        {"the world canvas stops catching", [&] { sign->worldPointerEvents = false; }, [] { return nullptr; }},
        {"a backdrop came", [&] {
             popup = MakeCanvas("popup");
             popup->sortingOrder = -1;
             MakeCentred(popup->Node(), "backdrop", {0, 0}, {1280, 720});
         }, [&] { return popup->Node()->Child(0); }},
        {"a widget in front catches again", [&] { above->GetComponent<Image>()->raycastTarget = true; },
         [&] { return above->Node(); }},
    };
    // The pointer is placed once and no later step sends an event, so each new result comes from
    // the change in the scene alone.
    Pointer(PointerEvent::Action::Move, at);
    Tick();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        Tick();
        EXPECT_EQ(WidgetEvents::WidgetAt(at), s.found());
    }
}

// The same tap is made three times: with a screen widget over the box, with only a world canvas
// that lets the pointer through, and with that canvas catching. The box hears a press in the
// second case alone.
TEST_F(WidgetEventsTest, AWidgetKeepsThePointerFromTheColliderBeneath) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>();
    SceneNode* box = World::Get().CreateNode("box");
    box->AddComponent<BoxCollider>();
    box->AddComponent<Recorder>()->label = "box";
    auto* cover = MakeCentred(canvas_->Node(), "cover", {0, 0}, {100, 100});
    // A world canvas in front of the box catches nothing unless asked to.
    Canvas* face = MakeCanvas("face");
    face->renderMode = Canvas::RenderMode::WorldSpace;
    // The camera looks along +Z from z = -10, so z = -1 puts the face between it and the box at
    // the origin.
    face->Node()->SetPosition({0, 0, -1});
    face->worldSize = {400, 400};
    MakeCentred(face->Node(), "face image", {0, 0}, {400, 400});
    Tick();

    Tap({640, 360});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "box:down"), 0);
    cover->Node()->SetActive(false);
    // The lines of the previous tap must go, or the count would cover both taps.
    Journal().clear();
    Tap({640, 360});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "box:down"), 1);
    face->worldPointerEvents = true;
    Journal().clear();
    Tap({640, 360});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "box:down"), 0);
}

// The sign is turned 30 degrees, so its plane is not parallel to the view. Its centre stays on the
// camera's axis, so the middle of the screen still lies over the button.
TEST_F(WidgetEventsTest, ButtonOnAWorldCanvasThatCatchesThePointerClicks) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>();
    Canvas* sign = MakeCanvas("sign");
    sign->renderMode = Canvas::RenderMode::WorldSpace;
    sign->worldPointerEvents = true;
    sign->Node()->SetLocalEulerAngles({0, 30, 0});
    sign->worldSize = {300, 300};
    int clicks = 0;
    auto* rt = MakeCentred(sign->Node(), "button", {0, 0}, {100, 100});
    rt->Node()->AddComponent<Button>()->onClick.Add(Callback<>::Lambda([&clicks] { ++clicks; }));
    Tick();
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    Tap({640, 600});  // above the sign
    EXPECT_EQ(clicks, 1);
}

// Follows the tint through one pointer path: off the button, over it, pressed, pulled away,
// released. A pressed button with the pointer elsewhere shows the highlighted colour, not the
// pressed one.
TEST_F(WidgetEventsTest, ButtonTintsItsImageForHoverPressAndDisabled) {
    int clicks = 0;
    Button* b = MakeButton({0, 0}, &clicks);
    Image* image = b->GetComponent<Image>();
    image->color = Rgba{0.2f, 0.4f, 0.6f, 1};
    Move({10, 10});
    EXPECT_EQ(image->tint, b->normalColor);
    Move({640, 360});
    EXPECT_EQ(image->tint, b->highlightedColor);
    Pointer(PointerEvent::Action::Down, {640, 360});
    Tick();
    EXPECT_EQ(image->tint, b->pressedColor);
    Move({10, 10});  // pressed but pulled away
    EXPECT_EQ(image->tint, b->highlightedColor);
    Pointer(PointerEvent::Action::Up, {10, 10});
    Tick();
    EXPECT_EQ(image->tint, b->normalColor);
    // The earlier press was released at (10, 10), off the button, so the count is still 0 here and
    // the final check covers that press as well as this tap.
    b->interactable = false;
    Tap({640, 360});
    EXPECT_EQ(image->tint, b->disabledColor);
    EXPECT_EQ(clicks, 0);
    // The tint never touches the colour a script set.
    EXPECT_EQ(image->color, (Rgba{0.2f, 0.4f, 0.6f, 1}));
}

// The widget destroys its node while handling the press. The later move of (60, 40) would begin a
// drag and the release would be recorded if the press were still held, so a lone "v:press" shows
// that it was dropped.
TEST_F(WidgetEventsTest, AWidgetDestroyedOrHiddenByItsOwnPressIsLetGo) {
    struct Vanisher : WidgetRecorder {
        void OnWidgetPress(const PointerEventData& e) override {
            // The step is recorded first, while the node and its label still exist.
            WidgetRecorder::OnWidgetPress(e);
            World::Destroy(Node());
        }
    };
    auto* rt = MakeCentred(canvas_->Node(), "vanisher", {0, 0}, {100, 100});
    rt->Node()->AddComponent<Vanisher>()->label = "v";
    Tick();
    Pointer(PointerEvent::Action::Down, {640, 360});
    Tick();
    Move({700, 400});
    Pointer(PointerEvent::Action::Up, {700, 400});
    Tick();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"v:press"}));
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), nullptr);
}

// A widget of the game's own, not one of the engine's, catches the pointer and shows it; taking
// the click, it takes the press that begins it.
class Dial : public WidgetPointerTarget, public WidgetPointerState, public WidgetClickHandler {
public:
    // With this the node can be hit without an Image on it.
    bool IsPointerTarget() const override { return true; }
    void OnWidgetPointerState(bool hovered, bool pressed) override { states.push_back({hovered, pressed}); }
    void OnWidgetClick(const PointerEventData&) override {}
    // Pairs of hovered and pressed, in the order they were told.
    std::vector<std::pair<bool, bool>> states;
};

TEST_F(WidgetEventsTest, AWidgetOfItsOwnCatchesThePointerAndHearsHoverAndPress) {
    // The last argument leaves the Image out, so nothing but the Dial can catch the pointer here.
    auto* rt = MakeCentred(canvas_->Node(), "dial", {0, 0}, {100, 100}, false);
    auto* dial = rt->Node()->AddComponent<Dial>();
    Tick();
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), rt->Node());
    // Drops whatever was told during the first frame, so the list below begins with the move.
    dial->states.clear();
    Pointer(PointerEvent::Action::Move, {640, 360});
    Tick();
    Pointer(PointerEvent::Action::Down, {640, 360});
    Tick();
    Pointer(PointerEvent::Action::Up, {10, 10});
    Tick();
    using S = std::pair<bool, bool>;
    // Three frames give three entries. The release off the widget ends hover and press together,
    // in one call rather than two.
    EXPECT_EQ(dial->states, (std::vector<S>{{true, false}, {true, true}, {false, false}}));
    dial->SetEnabled(false);
    Tick();
    EXPECT_EQ(WidgetEvents::WidgetAt({640, 360}), nullptr) << "a disabled widget lets the pointer through";

    // Widgets added to a canvas laid out before hear it from their first frame; one on a node
    // outside every canvas or switched off hears nothing.
    auto* later = MakeCentred(canvas_->Node(), "later", {0, 0}, {100, 100}, false)->Node()->AddComponent<Dial>();
    // This one has no canvas above it, and the one below is on a node switched off before its
    // first frame. The active one lies at the screen's centre and hears one hover.
    auto* loose = World::Get().CreateNode("loose")->AddComponent<Dial>();
    auto* hidden = MakeCentred(canvas_->Node(), "hidden", {0, 0}, {100, 100}, false)->Node()->AddComponent<Dial>();
    hidden->Node()->SetActive(false);
    Pointer(PointerEvent::Action::Move, {640, 360});
    Tick();
    EXPECT_EQ(later->states, (std::vector<S>{{true, false}}));
    EXPECT_TRUE(loose->states.empty());
    EXPECT_TRUE(hidden->states.empty());
}

// Slides its widget under the middle of the screen half a second after it starts, and notes the
// frame on which the widget first hears the pointer over it.
class SlideIn : public NodeBehaviour, public WidgetPointerState {
public:
    // Zero means not heard yet, so later calls leave the first frame number in place.
    long heardAt = 0;
    void OnStart() override { StartRoutine(Slide()); }
    void OnWidgetPointerState(bool hovered, bool) override {
        if (hovered && !heardAt) heardAt = Time::FrameCount();
    }

private:
    TimedRoutine Slide() {
        co_await Seconds{0.5f};
        GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    }
};

// A headless run that skips settled frames still runs the frame after one that moved a widget
// under the resting pointer, so the widget hears it on the frame it would with every frame run.
TEST_F(WidgetEventsTest, AWidgetMovedUnderTheRestingPointerHearsItOnTheSameFrameWhenFramesAreSkipped) {
    // Runs the whole scene once with or without skipping and returns plain numbers, because the
    // next run resets the engine and the slide component goes with it. It makes its own canvas, as
    // the one from SetUp does not outlast the reset.
    auto play = [this](bool skip) {
        Engine::Get().Reset();
        auto backend = std::make_unique<HeadlessBackend>(kDt);
        // The raw pointer has to be taken before the move, which leaves the unique_ptr null. The
        // engine owns the backend from then on.
        backend_ = backend.get();
        Engine::Get().SetBackend(std::move(backend));
        Engine::Get().SetSkipSettledFrames(skip);
        // The card starts at x 990 to 1090, clear of the pointer at 640, so it can hear the hover
        // only after it has slid.
        RectTransform* rt = MakeCentred(MakeCanvas()->Node(), "card", {400, 0}, {100, 100});
        auto* slide = rt->Node()->AddComponent<SlideIn>();
        Pointer(PointerEvent::Action::Move, {640, 360});
        Tick(60);
        return std::pair{slide->heardAt, Engine::Get().SkippedFrames()};
    };
    auto [everyFrame, none] = play(false);
    auto [skipping, skipped] = play(true);
    // Being above 25 rules out both a card that heard nothing, which would give 0, and one that
    // heard the pointer before the slide.
    EXPECT_GT(everyFrame, 25);
    EXPECT_EQ(skipping, everyFrame);
    EXPECT_EQ(none, 0);
    // Without this the comparison could pass with no frame skipped at all.
    EXPECT_GT(skipped, 20);
}

}  // namespace
}  // namespace dm::test
