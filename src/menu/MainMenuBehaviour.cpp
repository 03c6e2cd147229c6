/*
 * Ties each layout reference to the name authored data uses for it, so renaming a string here cuts
 * it off from data that has the old name.
 */
#include "menu/MainMenuBehaviour.h"

namespace dm {

void MainMenuBehaviour::Describe(TypeBuilder<MainMenuBehaviour>& t) {
    t.Field("TimeAlpha", &MainMenuBehaviour::TimeAlpha)
        .Field("Circle", &MainMenuBehaviour::Circle)
        .Field("PlayBande", &MainMenuBehaviour::PlayBande)
        .Field("HelpBande", &MainMenuBehaviour::HelpBande)
        .Field("CreditsBande", &MainMenuBehaviour::CreditsBande)
        .Field("QuitBande", &MainMenuBehaviour::QuitBande);
}

}  // namespace dm
