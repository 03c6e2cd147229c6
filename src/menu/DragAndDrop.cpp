/*
 * Moves the node in `nique` on each drag event, through the main camera found when this behaviour
 * was created.
 */
#include "menu/DragAndDrop.h"

#include "platform/base/Log.h"

namespace dm {

void DragAndDrop::Describe(TypeBuilder<DragAndDrop>& t) { t.Field("nique", &DragAndDrop::nique); }

void DragAndDrop::OnCreate() { cam = Handle<Camera>(Camera::Main()); }

void DragAndDrop::OnWidgetPress(const PointerEventData&) { Log::Info("OnPointerDown"); }

void DragAndDrop::OnWidgetDragStart(const PointerEventData&) { Log::Info("OnBeginDrag"); }

void DragAndDrop::OnWidgetDrag(const PointerEventData& e) {
    Log::Info("OnDrag");
    Camera* c = cam.Get();
    SceneNode* moved = nique.Get();
    // The near plane distance is the screen point's depth; without a live camera or node the event
    // is only logged.
    if (c && moved) moved->SetPosition(c->ScreenToWorldPoint({e.position.x, e.position.y, c->nearClipPlane}));
}

void DragAndDrop::OnWidgetDragEnd(const PointerEventData&) { Log::Info("OnEndDrag"); }

}  // namespace dm
