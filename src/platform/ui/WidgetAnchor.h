#pragma once
// Keeps a node of the 3D scene where a widget is seen: on the main camera's ray through the
// widget's pivot, at the node's own distance from the camera. The 3D parts of a screen (a card
// game's board) then follow the widget layout, its anchors and its portrait placements, on
// every shape of window.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class WidgetAnchor : public NodeBehaviour {
public:
    Handle<SceneNode> widget;  // a node under a screen or camera canvas

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<WidgetAnchor>& t);
};

}  // namespace dm
