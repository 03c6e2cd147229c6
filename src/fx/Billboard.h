#pragma once
// Keeps its node turned the way the camera looks (parallel to the view, not towards the
// camera's position), upright as far as the view allows.
#include "platform/render/Camera.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Billboard : public NodeBehaviour {
public:
    Handle<Camera> _camera;

    void OnUpdate() override;

    static void Describe(TypeBuilder<Billboard>& t);

private:
    Camera* GetCamera();
};

}  // namespace dm
