#pragma once
// Shows which enemy waits at a point: its name on a label and its portrait on a quad, both taken
// from the point's enemy on the first frame, so changing a point's enemy changes what it shows.
// A captured point's enemy is shown beaten: name and portrait greyed, so the player sees at a
// glance which fights are left.
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class MeshRenderer;
class PointStateMachine;
class TextLabel3D;

class PointEnnemyInfo : public NodeBehaviour {
public:
    Handle<TextLabel3D> nameLabel;
    Handle<MeshRenderer> portrait;

    void OnStart() override;
    static void Describe(TypeBuilder<PointEnnemyInfo>& t);

    static constexpr Rgba kBeaten{0.45f, 0.45f, 0.5f, 1};

private:
    void ShowState(PointStateMachine* point);

    Rgba nameColor_{1, 1, 1, 1};
    Rgba portraitColor_{1, 1, 1, 1};
};

}  // namespace dm
