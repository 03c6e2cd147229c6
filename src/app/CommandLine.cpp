#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace dm {

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App app{"Deckmarch: a campaign of territories and turn-based card fights."};
    app.add_flag("--headless", o.headless, "No window: fixed frame time, scripted input, simulated audio");
    app.add_option("--seed", o.seed, "Seed of the game's random generator")->check(CLI::NonNegativeNumber);
    app.add_option("--dt", o.dt, "Frame time in seconds of a headless run (default 1/60)")
        ->check(CLI::Range(1e-4, 1.0));
    app.add_option("--frames", o.frames, "Frames to run (headless default 600; 0 runs until the game quits)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", o.scene, "Scene to start in (default MenuScene)");
    app.add_option("--script", o.script, "Pointer input as JSON Lines: {\"frame\", \"x\", \"y\", \"button\", \"action\"}")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", o.trace, "Write what happens as JSON Lines to this file");
    app.add_option("--screenshot", o.screenshot, "Render the frames, then save the last one as a PNG");
    app.add_flag("--autoplay", o.autoplay, "Play the game through the pointer");
    app.add_flag("--validate", o.validate, "Load every scene and asset, print every error, exit 0 or 2");
    app.add_option("--assets", o.assets, "Assets folder to use")->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "deckmarch: " << e.what() << "\nRun deckmarch --help for the options.\n";
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace dm
