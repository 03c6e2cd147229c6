#pragma once
// Shows and hides the end-turn and draw buttons and the winning and losing screens.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class FightFeedBackManager : public NodeBehaviour {
public:
    Handle<SceneNode> endTurnButton;
    Handle<SceneNode> drawButton;
    Handle<SceneNode> winningScreen;
    Handle<SceneNode> losingScreen;

    void LaunchWinningScreen();
    void LaunchLosingScreen();
    void DisableEndTurnButton();
    void EnableEndTurnButton();

    void OnStart() override;
    static void Describe(TypeBuilder<FightFeedBackManager>& t);
};

}  // namespace dm
