/*
 * Turns the frame's pointer state into enter, exit, over, down, drag and up calls on the
 * behaviours of the node that the main camera's ray hits. Run polls Input, so it belongs after
 * Input::BeginFrame. Two handles carry the hovered and the pressed node from one call to the next,
 * and Reset drops both.
 */
#include "platform/input/ColliderPointerEvents.h"

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
Handle<SceneNode> g_hovered;
Handle<SceneNode> g_pressed;

template <class F>
void Send(SceneNode* node, F&& step) {
    if (!node || node->IsPendingDestroy()) return;
    for (auto* b : node->GetComponents<NodeBehaviour>())
        if (b->IsActiveAndEnabled() && !b->IsPendingDestroy()) step(*b);
}
}  // namespace

void ColliderPointerEvents::Run(bool blocked) {
    SceneNode* hit = nullptr;
    if (!blocked) {
        if (Camera* cam = Camera::Main()) {
            if (auto h = Physics::Raycast(cam->ScreenPointToRay(Input::PointerPosition()))) hit = h->node;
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
        g_pressed = Handle<SceneNode>(hit);
        Send(hit, [](NodeBehaviour& b) { b.OnPointerDown(); });
    } else if (SceneNode* pressed = g_pressed.Get(); pressed && Input::GetMouseButton(0)) {
        // The drag goes to the node that took the press, even when the ray now hits another node
        // or none.
        Send(pressed, [](NodeBehaviour& b) { b.OnPointerDrag(); });
    }
    // Comes after the down, so a press and release within one frame still send both.
    if (Input::GetMouseButtonUp(0)) {
        Send(g_pressed.Get(), [](NodeBehaviour& b) { b.OnPointerUp(); });
        g_pressed.Reset();
    }
}

void ColliderPointerEvents::Reset() {
    g_hovered.Reset();
    g_pressed.Reset();
}

}  // namespace dm
