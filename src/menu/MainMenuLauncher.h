#pragma once
// The operations the main menu's buttons call. Credits, help and quit only write their log
// lines: the panels they open are the scene's own, shown by the buttons' other callbacks.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class MainMenuLauncher : public NodeBehaviour {
public:
    void LoadGame();
    void DisplayCredit();
    void DisplayHelp();
    // Leaves the application running; QuitScript is the one that ends it.
    void QuitTheEntireGame();

    static void Describe(TypeBuilder<MainMenuLauncher>& t);
};

}  // namespace dm
