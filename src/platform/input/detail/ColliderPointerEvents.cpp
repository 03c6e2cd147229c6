#include "platform/input/detail/ColliderPointerEvents.h"

#include "platform/input/ColliderPointerHandler.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/object/PerClass.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
Handle<SceneNode> g_hovered;
Handle<SceneNode> g_pressed;
Vec2 g_lastPointer{0, 0};

// The behaviour as a ColliderPointerHandler, or null: the pointer's node hears a step every
// frame, and a cast for each of its behaviours would cost more than the steps.
ColliderPointerHandler* AsHandler(NodeBehaviour& behaviour) {
    const bool handler = PerClass<bool>(behaviour, [](const NodeBehaviour& b) {
        return dynamic_cast<const ColliderPointerHandler*>(&b) != nullptr;
    });
    return handler ? static_cast<ColliderPointerHandler*>(&behaviour) : nullptr;
}

template <class F>
void Send(SceneNode* node, F&& step) {
    if (!node || node->IsPendingDestroy()) return;
    // The behaviours it had when the step began (a step may add some; none leaves before the
    // frame's end).
    Handle<SceneNode> keep(node);
    const std::size_t count = node->Components().size();
    for (std::size_t i = 0; i < count && keep.Get(); ++i)
        if (ColliderPointerHandler* h = AsHandler(*node->Components()[i]);
            h && h->IsActiveAndEnabled() && !h->IsPendingDestroy())
            step(*h);
}
}  // namespace

void ColliderPointerEvents::Run(bool blocked) {
    const Vec2 pointer = Input::PointerPosition();
    const bool moved = pointer != g_lastPointer;
    g_lastPointer = pointer;

    // The collider that got the press keeps the pointer until the release: it alone hears of the
    // pointer, and no other collider is entered or left meanwhile.
    if (SceneNode* pressed = g_pressed.Get()) {
        if (Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
            Send(pressed, [](ColliderPointerHandler& b) { b.OnPointerOver(); });
            Send(pressed, [](ColliderPointerHandler& b) { b.OnPointerDrag(); });
            return;
        }
        // The pointer's last move before the release comes first, so the release is where the
        // pointer is (a fast flick moves and releases in one frame).
        if (Input::GetMouseButtonUp(0)) {
            if (moved) Send(pressed, [](ColliderPointerHandler& b) { b.OnPointerDrag(); });
            Send(pressed, [](ColliderPointerHandler& b) { b.OnPointerUp(); });
        }
    }
    g_pressed.Reset();

    SceneNode* hit = nullptr;
    if (!blocked) {
        if (Camera* cam = Camera::Main()) {
            if (auto h = Physics::Raycast(cam->ScreenPointToRay(pointer))) hit = h->node;
        }
    }
    SceneNode* hovered = g_hovered.Get();
    if (hit != hovered) {
        Send(hovered, [](ColliderPointerHandler& b) { b.OnPointerExit(); });
        g_hovered = Handle<SceneNode>(hit);
        Send(hit, [](ColliderPointerHandler& b) { b.OnPointerEnter(); });
    }
    Send(hit, [](ColliderPointerHandler& b) { b.OnPointerOver(); });
    if (Input::GetMouseButtonDown(0) && hit) {
        Send(hit, [](ColliderPointerHandler& b) { b.OnPointerDown(); });
        if (Input::GetMouseButton(0)) g_pressed = Handle<SceneNode>(hit);
        else Send(hit, [](ColliderPointerHandler& b) { b.OnPointerUp(); });  // a tap within one frame
    }
}

bool ColliderPointerEvents::Held() { return g_hovered.Get() || g_pressed.Get(); }

bool ColliderPointerEvents::PointerMeetsCollider() {
    Camera* cam = Camera::Main();
    return cam && Physics::Raycast(cam->ScreenPointToRay(Input::PointerPosition()));
}

void ColliderPointerEvents::Reset() {
    g_hovered.Reset();
    g_pressed.Reset();
    g_lastPointer = {0, 0};
}

}  // namespace dm
