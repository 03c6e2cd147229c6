#pragma once
// Keeps a name plate in the world readable from afar: where the camera is so far that the plate's
// text would be drawn below its smallest size, the plate is drawn bigger with it, so the name
// stays inside its plate instead of spilling out of it. Near, the plate keeps its authored size.
// It sits on the node of a world canvas, and follows the camera on the frames that run (only they
// move it).
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class Canvas;
class Text;

class ReadablePlate final : public NodeBehaviour {
public:
    Handle<Text> text;  // the text whose smallest size it keeps

    ReadablePlate() { SetProcessing(Processing::kWithFrames); }
    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<ReadablePlate>& t);

private:
    // How many times its authored size the plate needs to be drawn at (1 when near).
    float Growth() const;

    Handle<Canvas> canvas_;
    Vec3 authoredScale_{1, 1, 1};
    float growth_ = 1;
};

}  // namespace dm
