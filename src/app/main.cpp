// Deckmarch: starts the game headless or windowed, or validates the assets.
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = dm::ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    return dm::RunGame(*options, std::filesystem::path(argv[0]));
}
