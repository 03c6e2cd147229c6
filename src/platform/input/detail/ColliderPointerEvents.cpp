#include "platform/input/detail/ColliderPointerEvents.h"

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
Handle<SceneNode> g_hovered;
Handle<SceneNode> g_pressed;
Vec2 g_lastPointer{0, 0};

template <class F>
void Send(SceneNode* node, F&& step) {
    if (!node || node->IsPendingDestroy()) return;
    // The behaviours it had when the step began (a step may add some; none leaves before the
    // frame's end).
    Handle<SceneNode> keep(node);
    const std::size_t count = node->Components().size();
    for (std::size_t i = 0; i < count && keep.Get(); ++i)
        if (NodeBehaviour* b = node->Components()[i].get(); b->IsActiveAndEnabled() && !b->IsPendingDestroy()) step(*b);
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
            Send(pressed, [](NodeBehaviour& b) { b.OnPointerOver(); });
            Send(pressed, [](NodeBehaviour& b) { b.OnPointerDrag(); });
            return;
        }
        // The pointer's last move before the release comes first, so the release is where the
        // pointer is (a fast flick moves and releases in one frame).
        if (Input::GetMouseButtonUp(0)) {
            if (moved) Send(pressed, [](NodeBehaviour& b) { b.OnPointerDrag(); });
            Send(pressed, [](NodeBehaviour& b) { b.OnPointerUp(); });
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
        Send(hovered, [](NodeBehaviour& b) { b.OnPointerExit(); });
        g_hovered = Handle<SceneNode>(hit);
        Send(hit, [](NodeBehaviour& b) { b.OnPointerEnter(); });
    }
    Send(hit, [](NodeBehaviour& b) { b.OnPointerOver(); });
    if (Input::GetMouseButtonDown(0) && hit) {
        Send(hit, [](NodeBehaviour& b) { b.OnPointerDown(); });
        if (Input::GetMouseButton(0)) g_pressed = Handle<SceneNode>(hit);
        else Send(hit, [](NodeBehaviour& b) { b.OnPointerUp(); });  // a tap within one frame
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
