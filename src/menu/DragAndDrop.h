#pragma once
// Drags another node, `nique`, with the pointer's drags on this widget: it goes to the point
// under the pointer on the camera's near plane. Every event writes its log line.
#include "platform/object/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/WidgetHandlers.h"

namespace dm {

class DragAndDrop : public NodeBehaviour, public WidgetPressHandler, public WidgetDragHandler {
public:
    Handle<SceneNode> nique;

    void OnCreate() override;
    void OnWidgetPress(const PointerEventData& e) override;
    void OnWidgetDragStart(const PointerEventData& e) override;
    void OnWidgetDrag(const PointerEventData& e) override;
    void OnWidgetDragEnd(const PointerEventData& e) override;
    static void Describe(TypeBuilder<DragAndDrop>& t);

private:
    Handle<Camera> cam;
};

}  // namespace dm
