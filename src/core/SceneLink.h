#pragma once
// A way out of a scene for authored calls (a button's onClick): Load() changes to `scene`
// through the loader and its loading screen.
#include "core/Loader.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class SceneLink : public NodeBehaviour {
public:
    Loader::Scene scene = Loader::Scene::MenuScene;

    void Load();

    static void Describe(TypeBuilder<SceneLink>& t);
};

}  // namespace dm
