#pragma once
// Keys for the two fight buttons: Space or E ends the turn, R redraws; each works only while its
// button is shown, through the button itself, so a key does exactly what a click does.
#include "platform/ui/Button.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class FightKeyboardShortcuts : public NodeBehaviour {
public:
    FightKeyboardShortcuts() { SetProcessing(Processing::kOnInput); }
    Handle<Button> endTurnButton;
    Handle<Button> drawButton;

    void OnUpdate() override;
    static void Describe(TypeBuilder<FightKeyboardShortcuts>& t);
};

}  // namespace dm
