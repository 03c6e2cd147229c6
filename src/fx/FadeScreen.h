#pragma once
// Fades the image on its node out by the game clock (from the start of the program, not of the
// node), then switches the node off: opaque until (delay / speed) s, gone at
// ((1 + delay - 0.05) / speed) s.
#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class FadeScreen : public NodeBehaviour {
public:
    Handle<Image> image;
    float speed = 0.2f;
    float delay = 1;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<FadeScreen>& t);
};

}  // namespace dm
