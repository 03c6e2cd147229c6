#pragma once
// On an end screen of a fight that runs on its own (no campaign map to go back to), shows a
// button that starts the fight again; in the campaign the button stays hidden.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class PlayAgain : public NodeBehaviour {
public:
    Handle<SceneNode> button;

    void OnEnable() override;
    void Restart();
    static void Describe(TypeBuilder<PlayAgain>& t);
};

}  // namespace dm
