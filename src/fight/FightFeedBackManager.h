#pragma once
// Shows and hides the end-turn and draw buttons and the winning and losing screens. The buttons
// also look disabled, and ignore presses and their keys, whenever the fight would not take them.
// An end screen also closes the tutorial, which has nothing left to teach behind it.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class FightFeedBackManager final : public NodeBehaviour {
public:
    FightFeedBackManager() { SetProcessing(Processing::kWithFrames); }
    Handle<SceneNode> endTurnButton;
    Handle<SceneNode> drawButton;
    Handle<SceneNode> winningScreen;
    Handle<SceneNode> losingScreen;
    Handle<SceneNode> tutorial;  // the tutorial's nodes, hidden at the end (optional)

    void LaunchWinningScreen();
    void LaunchLosingScreen();
    void DisableEndTurnButton();
    void EnableEndTurnButton();

    // Makes the buttons answer only while the fight takes them; every frame, and at once when the
    // fight's turn changes.
    void RefreshButtons();

    void OnStart() override;
    void OnLateUpdate() override { RefreshButtons(); }
    static void Describe(TypeBuilder<FightFeedBackManager>& t);

private:
    void CloseTutorial();
};

}  // namespace dm
