/*
 * Makes four menu operations callable by name; LoadGame is the one that acts on the game, by
 * asking Loader for the map scene, while the others write to the log.
 */
#include "menu/MainMenuLauncher.h"

#include "core/Loader.h"
#include "platform/base/Log.h"

namespace dm {

void MainMenuLauncher::Describe(TypeBuilder<MainMenuLauncher>& t) {
    t.Operation("LoadGame", &MainMenuLauncher::LoadGame)
        .Operation("DisplayCredit", &MainMenuLauncher::DisplayCredit)
        .Operation("DisplayHelp", &MainMenuLauncher::DisplayHelp)
        .Operation("QuitTheEntireGame", &MainMenuLauncher::QuitTheEntireGame);
}

void MainMenuLauncher::LoadGame() { Loader::LoadScene(Loader::Scene::MapScene); }

void MainMenuLauncher::DisplayCredit() { Log::Info("Display Credits"); }

void MainMenuLauncher::DisplayHelp() { Log::Info("Display Help"); }

void MainMenuLauncher::QuitTheEntireGame() { Log::Warning("Leaving Game"); }

}  // namespace dm
