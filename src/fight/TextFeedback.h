#pragma once
// A floating number ("-6", "+4") for a played card or an enemy action: it waits, flies to the
// life label of the combatant it concerns while shrinking, then has the HUD show the change,
// and removes its own node.
#include <string>

#include "fight/Card.h"
#include "platform/scene/Routine.h"
#include "platform/render/TextLabel3D.h"

namespace dm {

class TextFeedback : public TextLabel3D {
public:
    int _startSize = 7;
    float _animWaitTime = 1.0f;  // halved for texts without shake
    float _animDuration = 0.5f;

    // contain: the value in decimal; type: the card's type, or an enemy pattern's type taken as
    // a card type (an Effect passes 3).
    void PlayFeedback(const std::string& contain, Card::CardType type, bool IsPlayerCard = false);

    void OnEnable() override;
    void OnDisable() override;

private:
    TimedRoutine textAnimation(bool goToEnnemy, bool callShake);
    // Moves the text up, a line at a time, past the texts still waiting where it starts.
    void MakeRoom();

    bool waiting_ = true;  // until its flight starts
};

}  // namespace dm
