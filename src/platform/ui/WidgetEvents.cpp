#include "platform/ui/WidgetEvents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/input/Input.h"
#include "platform/base/Time.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/scene/World.h"
#include "platform/ui/WidgetHandlers.h"
#include "platform/ui/WidgetPointerTarget.h"

namespace dm {
namespace {
struct State {
    Handle<SceneNode> hovered;  // widget under the pointer this frame
    long hoveredFrame = -1;
    Handle<SceneNode> pressHit;  // widget under the pointer at the press
    // The node that took the press, either pressHit or an ancestor; null when none did. The
    // release goes to it alone.
    Handle<SceneNode> pressTaker;
    // Found by its own climb from pressHit when a drag starts, so it can differ from pressTaker.
    Handle<SceneNode> dragTaker;
    bool pressing = false;
    bool dragging = false;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
};
State g_state;

bool CatchesPointer(const SceneNode& node) {
    if (node.IsPendingDestroy()) return false;
    for (auto& b : node.Components())
        if (b->Enabled() && IsPointerTarget(*b)) return true;
    return false;
}

// Where a ray meets the plane of a box, in the box's canvas units; false when it misses.
bool RayToBox(const Ray& ray, const WidgetBox& box, Vec2& local, float& distance) {
    Vec3 origin(box.toWorld[3]);
    // The cross product of the box's two axes. Its length cancels out in distance but not in
    // along: at a scale of 0.01 it is only 0.0001 long, so the limit below has to be far smaller.
    Vec3 normal = glm::cross(Vec3(box.toWorld[0]), Vec3(box.toWorld[1]));
    float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < 1e-12f) return false;
    distance = glm::dot(origin - ray.origin, normal) / along;
    // The plane lies behind the ray's start.
    if (distance < 0) return false;
    Vec4 p = box.ToLocal() * Vec4(ray.GetPoint(distance), 1.0f);
    local = Vec2(p.x, p.y);
    return true;
}

// The nodes of the boxes under one point that may catch the pointer, in the order the hit test
// asks them. They stand while the point, the main camera's ray through it, the canvases that may
// catch the pointer (screen canvases, and those in the world that catch it), their order and
// their boxes stay the same: a pointer at rest over a steady layout, or over one in which only a
// card's face moved, costs a few comparisons. Whether each one catches the pointer is asked
// every time. The world's and the backdrops' are looked for only once the hit test reaches them.
struct UnderPoint {
    struct InWorld {
        SceneNode* node;
        float distance;
    };
    // A canvas as the hit test found it: its boxes' CanvasLayout::changedAt, or 0 for one in the
    // world that does not catch the pointer.
    struct Asked {
        const Canvas* canvas;
        std::uint64_t changedAt;
        bool operator==(const Asked&) const = default;
    };
    bool known = false;
    Vec2 point{0, 0};
    std::optional<Ray> ray;
    std::vector<Asked> asked, askedNow;  // by canvas, in the layout's order
    std::vector<SceneNode*> front, backdrop;
    std::vector<InWorld> world;
    bool worldFound = false, backdropFound = false;
};
UnderPoint g_under;

bool SameRay(const std::optional<Ray>& a, const std::optional<Ray>& b) {
    if (!a || !b) return !a && !b;
    return a->origin == b->origin && a->direction == b->direction;
}

void NoteInScreen(const CanvasLayout& c, Vec2 screen, std::vector<SceneNode*>& out) {
    for (auto b = c.boxes.rbegin(); b != c.boxes.rend(); ++b) {
        if (!b->mayCatch) continue;
        Vec4 p = b->ToLocal() * Vec4(screen, 0.0f, 1.0f);
        if (b->Contains({p.x, p.y})) out.push_back(b->node);
    }
}

void NoteInWorld(const CanvasLayout& c, const Ray& ray, std::vector<UnderPoint::InWorld>& out) {
    // Later boxes are drawn over earlier ones on the same plane.
    for (auto b = c.boxes.rbegin(); b != c.boxes.rend(); ++b) {
        Vec2 local;
        float distance;
        if (b->mayCatch && RayToBox(ray, *b, local, distance) && b->Contains(local)) out.push_back({b->node, distance});
    }
}

// Brings g_under up to date for this point.
void FindUnder(Vec2 screen) {
    const auto& canvases = WidgetLayout::Canvases();
    UnderPoint& u = g_under;
    bool anyInWorld = false;
    u.askedNow.clear();
    for (const CanvasLayout& c : canvases) {
        const bool inWorld = c.layer == CanvasLayout::Layer::World;
        const bool catches = !inWorld || c.canvas->CatchesPointer();
        anyInWorld = anyInWorld || (inWorld && catches);
        u.askedNow.push_back({c.canvas, catches ? c.changedAt : 0});
    }
    std::optional<Ray> ray;
    if (anyInWorld)
        if (Camera* cam = Camera::Main()) ray = cam->ScreenPointToRay(screen);
    if (u.known && u.point == screen && SameRay(u.ray, ray) && u.asked == u.askedNow) return;

    u.known = true;
    u.point = screen;
    u.ray = ray;
    u.asked.swap(u.askedNow);
    u.front.clear();
    u.worldFound = u.backdropFound = false;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
        if (c->layer == CanvasLayout::Layer::Front) NoteInScreen(*c, screen, u.front);
}

const std::vector<UnderPoint::InWorld>& InWorldUnder() {
    UnderPoint& u = g_under;
    if (!u.worldFound) {
        u.world.clear();
        const auto& canvases = WidgetLayout::Canvases();
        if (u.ray)
            for (std::size_t i = 0; i < canvases.size(); ++i)
                if (canvases[i].layer == CanvasLayout::Layer::World && u.asked[i].changedAt != 0)
                    NoteInWorld(canvases[i], *u.ray, u.world);
        u.worldFound = true;
    }
    return u.world;
}

const std::vector<SceneNode*>& BackdropsUnder() {
    UnderPoint& u = g_under;
    if (!u.backdropFound) {
        u.backdrop.clear();
        const auto& canvases = WidgetLayout::Canvases();
        for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
            if (c->layer == CanvasLayout::Layer::Backdrop) NoteInScreen(*c, u.point, u.backdrop);
        u.backdropFound = true;
    }
    return u.backdrop;
}

// Front screen canvases from the top, then the world's canvases (the nearest widget), then
// backdrops from the top.
SceneNode* HitTest(Vec2 screen) {
    FindUnder(screen);
    for (SceneNode* node : g_under.front)
        if (CatchesPointer(*node)) return node;
    SceneNode* best = nullptr;
    float bestDistance = 0;
    for (const UnderPoint::InWorld& w : InWorldUnder())
        if ((!best || w.distance < bestDistance - 1e-5f) && CatchesPointer(*w.node)) {
            best = w.node;
            bestDistance = w.distance;
        }
    if (best) return best;
    for (SceneNode* node : BackdropsUnder())
        if (CatchesPointer(*node)) return node;
    return nullptr;
}

enum class Step { kPress, kRelease, kClick, kDragStart, kDrag, kDragEnd };
using enum Step;

// Calls `step` of the behaviour's Handler side, when it has one; whether it had.
template <class Handler, class Call>
bool Give(NodeBehaviour& b, Call step) {
    auto* handler = dynamic_cast<Handler*>(&b);
    if (handler) step(*handler);
    return handler != nullptr;
}

// Gives a behaviour the step when it is a handler of it; whether it takes the step.
bool Take(NodeBehaviour& b, Step step, const PointerEventData& d) {
    switch (step) {
    case kPress:
        return Give<WidgetPressHandler>(b, [&](WidgetPressHandler& h) { h.OnWidgetPress(d); }) ||
               dynamic_cast<WidgetClickHandler*>(&b) != nullptr;
    case kRelease: return Give<WidgetReleaseHandler>(b, [&](WidgetReleaseHandler& h) { h.OnWidgetRelease(d); });
    case kClick: return Give<WidgetClickHandler>(b, [&](WidgetClickHandler& h) { h.OnWidgetClick(d); });
    case kDragStart: return Give<WidgetDragHandler>(b, [&](WidgetDragHandler& h) { h.OnWidgetDragStart(d); });
    case kDrag: return Give<WidgetDragHandler>(b, [&](WidgetDragHandler& h) { h.OnWidgetDrag(d); });
    case kDragEnd: return Give<WidgetDragHandler>(b, [&](WidgetDragHandler& h) { h.OnWidgetDragEnd(d); });
    }
    return false;
}

// Sends a step to the behaviours of one node; true when one of them takes it.
bool SendTo(SceneNode* node, Step step, const PointerEventData& data) {
    bool taken = false;
    Handle<SceneNode> keep(node);
    // The behaviours it had when the step began (a step may add some; none leaves before the
    // frame's end).
    const std::size_t count = node->Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!keep.Get()) break;
        NodeBehaviour* b = node->Components()[i].get();
        if (!b->IsActiveAndEnabled() || b->IsPendingDestroy()) continue;
        taken = Take(*b, step, data) || taken;
    }
    return taken;
}

// Up from `node` to its canvas, to the first node that takes the step; that node, or null.
SceneNode* Bubble(SceneNode* node, Step step, const PointerEventData& data) {
    Handle<SceneNode> at(node);
    while (SceneNode* n = at.Get()) {
        // Read again through the handle: if the step removed the node, the caller gets null.
        if (SendTo(n, step, data)) return at.Get();
        // The canvas's own node has had its chance by now; the climb doesn't go past it.
        if (n->GetComponent<Canvas>()) return nullptr;
        at = Handle<SceneNode>(n->Parent());
    }
    return nullptr;
}

// The nearest node that is `a` or one of its ancestors and also `b` or one of b's ancestors.
SceneNode* Shared(SceneNode* a, SceneNode* b) {
    // A press on a button's label and a release on its icon meet at the button, where the click
    // then starts. Neither argument may be null.
    for (SceneNode* n = a; n; n = n->Parent())
        if (n == b || b->IsChildOf(n)) return n;
    return nullptr;
}

void ShowPointerState(SceneNode* hovered) {
    SceneNode* pressed = g_state.pressing ? g_state.pressTaker.Get() : nullptr;
    for (const CanvasLayout& canvas : WidgetLayout::Canvases())
        for (const PointerStateShown& shown : canvas.pointerStateShown) {
            NodeBehaviour* b = shown.behaviour;
            if (!b->IsActiveAndEnabled() || b->IsPendingDestroy()) continue;
            SceneNode* node = b->Node();
            shown.listener->OnWidgetPointerState(hovered && (hovered == node || hovered->IsChildOf(node)), pressed == node);
        }
}
}  // namespace

float WidgetEvents::DragThreshold() {
    // In pixels: a 1280 by 720 screen gives 0.012 * 720 = 8.64, while a shorter side of 400 would
    // give 4.8 and is raised to 6.
    return std::max(6.0f, 0.012f * static_cast<float>(std::min(Screen::Width(), Screen::Height())));
}

SceneNode* WidgetEvents::WidgetAt(Vec2 screen) { return HitTest(screen); }

bool WidgetEvents::PointerOverWidget() {
    g_state.hovered = Handle<SceneNode>(HitTest(Input::PointerPosition()));
    g_state.hoveredFrame = Time::FrameCount();
    return g_state.hovered.Get() != nullptr;
}

SceneNode* WidgetEvents::Hovered() { return g_state.hovered.Get(); }

void WidgetEvents::Run() {
    State& s = g_state;
    if (s.hoveredFrame != Time::FrameCount()) PointerOverWidget();
    Vec2 position = Input::PointerPosition();
    PointerEventData data;
    data.position = position;
    data.delta = position - s.lastPosition;
    s.lastPosition = position;

    if (Input::GetMouseButtonDown(0)) {
        s.pressing = true;
        s.dragging = false;
        s.dragTaker.Reset();
        s.pressPosition = position;
        s.pressHit = s.hovered;
        // Set ahead of the climb because the press step itself receives this data.
        data.pressPosition = position;
        s.pressTaker = Handle<SceneNode>(s.pressHit.Get() ? Bubble(s.pressHit.Get(), kPress, data) : nullptr);
    }
    data.pressPosition = s.pressPosition;

    if (s.pressing && Input::GetMouseButton(0) && s.pressHit.Get()) {
        // Measured from the press point, so slow movement adds up. If no node takes the start,
        // dragging stays false and the start is offered again on later frames.
        if (!s.dragging && glm::length(position - s.pressPosition) >= DragThreshold()) {
            if (SceneNode* taker = Bubble(s.pressHit.Get(), kDragStart, data)) {
                s.dragging = true;
                s.dragTaker = Handle<SceneNode>(taker);
            }
        }
        // Runs in the frame of the start as well, so the movement that crossed the threshold is
        // delivered.
        if (s.dragging && data.delta != Vec2(0, 0))
            if (SceneNode* taker = s.dragTaker.Get()) SendTo(taker, kDrag, data);
    }

    if (s.pressing && Input::GetMouseButtonUp(0)) {
        if (SceneNode* taker = s.pressTaker.Get()) SendTo(taker, kRelease, data);
        SceneNode* pressed = s.pressHit.Get();
        SceneNode* released = s.hovered.Get();
        // Only a drag that some node took rules out the click; after a long pull that nobody took,
        // a click is still sent.
        if (!s.dragging && pressed && released)
            if (SceneNode* shared = Shared(pressed, released)) Bubble(shared, kClick, data);
        if (s.dragging)
            if (SceneNode* taker = s.dragTaker.Get()) SendTo(taker, kDragEnd, data);
        // Cleared before ShowPointerState below, so the pressed look ends in the frame of the
        // release.
        s.pressing = s.dragging = false;
        s.pressHit.Reset();
        s.pressTaker.Reset();
        s.dragTaker.Reset();
    }
    ShowPointerState(s.hovered.Get());
}

void WidgetEvents::Reset() {
    g_state = State{};
    g_under.known = false;
}

}  // namespace dm
