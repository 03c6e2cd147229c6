/*
 * Registers the target scene and a Load operation that passes it to Loader.
 */
#include "core/SceneLink.h"

namespace dm {

void SceneLink::Describe(TypeBuilder<SceneLink>& t) { t.Field("scene", &SceneLink::scene).Operation("Load", &SceneLink::Load); }

void SceneLink::Load() { Loader::LoadScene(scene); }

}  // namespace dm
