#pragma once
// A floating number ("-6", "+4") for a played card or an enemy action: it waits, flies to the
// life label of the combatant it concerns while shrinking, then has the HUD show the change,
// and removes its own node.
#include <string>

#include "fight/FightKinds.h"
#include "platform/scene/Routine.h"
#include "platform/render/TextLabel3D.h"

namespace dm {

class TextFeedback : public TextLabel3D {
public:
    int _startSize = 7;
    float _animWaitTime = 1.0f;  // halved for texts without shake
    float _animDuration = 0.5f;

    // contain: the value in decimal; kind: what the player's card or the enemy's pattern is.
    void PlayFeedback(const std::string& contain, const KindMeaning& kind, bool IsPlayerCard = false);
    // A picture beside the number, flying with it: the enemy's move, so its hit reads as the
    // enemy's doing. After PlayFeedback; none: the number alone.
    void MarkWith(Sprite* picture);

    void OnEnable() override;
    void OnDisable() override;

private:
    TimedRoutine textAnimation(bool goToEnnemy, bool callShake);
    // Moves the text up, a line at a time, past the texts still waiting where it starts.
    void MakeRoom();

    bool waiting_ = true;  // until its flight starts
};

}  // namespace dm
