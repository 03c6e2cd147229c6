#pragma once
// A floating number ("-6", "+4") for a played card or an enemy action: it waits, flies to the
// life label of the combatant it concerns while shrinking, then has the HUD show the change,
// and removes its own node. Once the fight is over it lands at once instead: the end screen
// shows the fight's last state, with no number floating up behind it a second later.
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
    // The fight has ended: every number still waiting or flying lands now.
    static void LandAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    TimedRoutine textAnimation();
    // The hit's sparks at the combatant struck (a strike's number only).
    void PlayStrike();
    // The HUD shows the change this number brings, and the number goes.
    void Land();
    // Moves the text up, a line at a time, past the texts still waiting where it starts.
    void MakeRoom();

    bool waiting_ = true;  // until its flight starts
    bool goToEnnemy_ = false;
    bool strike_ = false;
    bool landed_ = false;
};

}  // namespace dm
