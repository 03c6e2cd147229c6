/*
 * Turns key presses into clicks on the end-turn and draw buttons. Whether a click has an effect is
 * left to the button, and both end-turn keys in one frame make a single click.
 */
#include "fight/FightKeyboardShortcuts.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"

namespace dm {

void FightKeyboardShortcuts::Describe(TypeBuilder<FightKeyboardShortcuts>& t) {
    t.Field("endTurnButton", &FightKeyboardShortcuts::endTurnButton)
        .Field("drawButton", &FightKeyboardShortcuts::drawButton);
}

void FightKeyboardShortcuts::OnUpdate() {
    if (Time::Paused()) return;  // the settings are up: the fight waits
    if (Input::GetKeyDown("space") || Input::GetKeyDown("e"))
        if (Button* b = endTurnButton.Get()) b->Click();
    if (Input::GetKeyDown("r"))
        if (Button* b = drawButton.Get()) b->Click();
}

}  // namespace dm
