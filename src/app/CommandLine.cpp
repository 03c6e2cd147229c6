#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace dm {

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App app{"Deckmarch: a campaign of territories and turn-based card fights."};
    app.add_flag("--headless", o.headless, "No window: fixed frame time, scripted input, simulated audio");
    app.add_option("--seed", o.seed, "Seed of the game's random generator")->check(CLI::NonNegativeNumber);
    app.add_option("--dt", o.dt, "Frame time in seconds of a headless run or a screenshot (default 1/60)")
        ->check(CLI::Range(1e-4, 1.0));
    app.add_option("--frames", o.frames,
                   "Frames to run (headless default 600, screenshot 60; 0 runs until the game quits)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", o.scene, "Scene to start in (default MenuScene)");
    app.add_option("--script", o.script, "Pointer input as JSON Lines: {\"frame\", \"x\", \"y\", \"button\", \"action\"}")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", o.trace, "Write what happens as JSON Lines to this file");
    app.add_option("--screenshot", o.screenshot, "Render the frames, then save the last one as a PNG");
    std::string size;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->check([](const std::string& v) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            bool ok = std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') &&
                      w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
            return ok ? std::string() : "must be WIDTHxHEIGHT, each from 64 to 8192 pixels (like 720x1280)";
        });
    app.add_flag("--autoplay", o.autoplay,
                 "Play the fights through the pointer as a person would (headless: until the fight ends)");
    auto* balance = app.add_flag("--balance", o.balance,
                                 "Play headless fights against each enemy with the automatic player, on every "
                                 "core, and print a table of how they went (seeds from --seed, default 1)");
    app.add_option("--fights", o.fights, "Fights against each enemy of --balance (default 1000)")
        ->check(CLI::Range(1L, 10000000L))
        ->needs(balance);
    app.add_option("--enemy", o.enemy, "The only enemy of --balance: a file name of assets/data/enemies or its name")
        ->needs(balance);
    app.add_flag("--json", o.json, "Print the --balance report as JSON")->needs(balance);
    app.add_flag("--validate", o.validate, "Load every scene and asset, print every error, exit 0 or 2");
    app.add_option("--assets", o.assets, "Assets folder to use")->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
        if (!size.empty()) std::sscanf(size.c_str(), "%d%*c%d", &o.width, &o.height);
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
