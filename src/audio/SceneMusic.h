#pragma once
// Starts the scene's music on its first frame: an event played on the layer gameMusic, which
// repeats until the scene goes.
#include <string>

#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class SceneMusic : public NodeBehaviour {
public:
    static void Describe(TypeBuilder<SceneMusic>& t) { t.Field("musicKey", &SceneMusic::musicKey); }

    std::string musicKey;

    void OnStart() override;
};

}  // namespace dm
