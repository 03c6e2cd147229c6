#pragma once
// Shows which enemy waits at a point: its name on a label and its portrait on a quad, both taken
// from the point's enemy on the first frame, so changing a point's enemy changes what it shows.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class MeshRenderer;
class TextLabel3D;

class PointEnnemyInfo : public NodeBehaviour {
public:
    Handle<TextLabel3D> nameLabel;
    Handle<MeshRenderer> portrait;

    void OnStart() override;
    static void Describe(TypeBuilder<PointEnnemyInfo>& t);
};

}  // namespace dm
