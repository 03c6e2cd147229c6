#pragma once
#include <filesystem>

#include "app/CommandLine.h"

namespace dm {
// Sets up the engine for these options and runs the game; returns the process exit code.
int RunGame(const Options& options, const std::filesystem::path& executable);
// Makes runs reproducible: every clock follows the frame count, loads finish on a fixed frame.
void MakeReproducible();
// The assets folder: --assets, else the one beside the installed executable, else the source tree's.
std::filesystem::path FindAssets(const Options& options, const std::filesystem::path& executable);
}  // namespace dm
