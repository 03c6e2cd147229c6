#pragma once
// The command line of the game.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct Options {
    bool headless = false;
    std::optional<unsigned> seed;
    double dt = 1.0 / 60.0;
    std::optional<long> frames;
    std::string scene = "MenuScene";
    std::string script;
    std::string trace;
    std::string record;
    std::string screenshot;
    std::string layout;  // where each text the player sees is written at the last frame
    int width = 1280;  // window (or headless screen) size in pixels
    int height = 720;
    std::string assets;
    bool validate = false;
    bool watch = false;  // --watch: live reload of changed asset files
    bool autoplay = false;
    bool everyFrame = false;
    bool balance = false;       // the balance report: fights against each enemy
    bool balanceScene = false;  // its fights played through the fight scene, not on the rules alone
    long fights = 1000;    // of the balance report, against each enemy
    std::string enemy;     // the balance report's only enemy (empty: every one)
    bool json = false;     // the balance report as JSON
    std::string dataDir;   // the player's files (empty: the desktop's folder for a window, none otherwise)
    bool newCampaign = false;

    std::vector<std::string> given;  // the options written on the command line ("--size")

    bool Given(const std::string& option) const;
};

// Parses argv; on --help or a bad value, prints (the help to standard output, the error to
// `errors`) and sets `exitCode` (0 or 2) and returns nothing.
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode, std::ostream& errors = std::cerr);
// The same of arguments held as strings, the program's name first (the page's address turned
// into options, tests, fuzzers).
std::optional<Options> ParseCommandLine(std::vector<std::string> args, int& exitCode,
                                        std::ostream& errors = std::cerr);

}  // namespace dm
