/*
 * Turns the program's arguments into an Options value, or into a message and an exit code. The
 * library's options are bound to the fields of one Options object, so parsing writes straight into
 * them, and the checks refuse bad text in their own words while it runs. What the library isn't
 * asked to settle follows the parse inside the same try: splitting the size, noting which options
 * were given, and the meaning of a bare --scene. `exitCode` is set only when no Options is
 * returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <string_view>

#include "platform/base/NumberText.h"

namespace dm {
namespace {

// "WIDTHxHEIGHT", each side from 64 to 8192 pixels; digits only, so no overflow can slip through.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto side = [](std::string_view part, int& out) {
        // from_chars would accept a minus sign, so everything but digits is refused first. Five
        // digits always fit an int; 99999 is read and then fails the range.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        auto [at, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && out >= 64 && out <= 8192;
    };
    const std::string_view all(text);
    int w = 0, h = 0;
    // Splits at the first x: "720x1280" gives 720 and 1280, while "1x2x3" fails because "2x3"
    // isn't all digits. The caller's values are written only once both sides are good, so a
    // refused text changes nothing.
    if (!side(all.substr(0, x), w) || !side(all.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

// A check that the text is a whole number from `min` to `max`, saying so in those words.
std::function<std::string(const std::string&)> WholeNumber(long long min, long long max) {
    return [min, max](const std::string& v) {
        long long n = 0;
        // 18 digits always fit a long long, so the conversion can't overflow; signs, spaces and
        // decimal points are refused here too.
        const bool digits = !v.empty() && v.size() <= 18 && v.find_first_not_of("0123456789") == std::string::npos;
        if (digits && std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc() && n >= min && n <= max)
            return std::string();
        // The quoted value is cut to 40 characters so that a very long argument doesn't swamp the
        // message.
        return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not \"" +
               v.substr(0, 40) + "\"";
    };
}

}  // namespace

bool Options::Given(const std::string& option) const {
    // The list holds the names as the library reports them, so `option` is asked for with its
    // dashes, as in "--seed".
    return std::find(given.begin(), given.end(), option) != given.end();
}

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode, std::ostream& errors) {
    Options o;
    CLI::App app{"Deckmarch: a campaign of territories and turn-based card fights."};
    app.add_flag("--headless", o.headless, "No window: fixed frame time, scripted input, simulated audio");
    // The upper limit is the largest 32-bit unsigned value, the type in which RunBalance holds the
    // seed.
    app.add_option("--seed", o.seed, "Seed of the game's random generator")->check(WholeNumber(0, 4294967295LL));
    // Written as a negated range so that nan, which compares false with everything, is refused.
    app.add_option("--dt", o.dt, "Frame time in seconds of a headless run or a screenshot (default 1/60)")
        ->check([](const std::string& v) {
            double dt = 0;
            const bool number = ReadFiniteNumber(v, dt);
            return number && dt >= 1e-4 && dt <= 1.0 ? std::string() : "must be a number from 0.0001 to 1";
        });
    app.add_option("--frames", o.frames,
                   "Frames to run (headless default 600, screenshot 60; 0 runs until the game quits, refused with --screenshot)")
        ->check(WholeNumber(0, 100000000));
    // Zero or one value is allowed, so the parser itself lets a bare --scene through; whether that
    // is acceptable is decided after the parse, when --balance is known.
    auto* scene = app.add_option("--scene", o.scene,
                                 "Scene to start in (default MenuScene); after --balance, without a name: play the "
                                 "report's fights through the fight scene, frame by frame, as before it had the rules alone")
                      ->expected(0, 1);
    app.add_option("--script", o.script,
                   "Input as JSON Lines, one event a line: {\"frame\": 30, \"x\": 640, \"y\": 360, \"button\": 0, "
                   "\"action\": \"down\"} (move, down, up) in window pixels with the origin at the bottom left, or a key "
                   "{\"frame\": 40, \"key\": \"space\"}")
        ->check(CLI::ExistingFile);
    // This and the next few paths are written to, so unlike the --script file they aren't required
    // to exist.
    app.add_option("--trace", o.trace, "Write what happens as JSON Lines to this file");
    app.add_option("--record", o.record,
                   "Write the input of the game as it is played to this file, as a --script with its seed and "
                   "length (the window then runs at the fixed frame time of --dt)");
    app.add_option("--screenshot", o.screenshot, "Render the frames, then save the last one as a PNG");
    app.add_option("--layout", o.layout,
                   "At the last frame, write each text the player can see as a JSON line to this file: {\"node\", "
                   "\"text\", \"x\", \"y\", \"w\", \"h\", \"px\"} in window pixels from the bottom left, px being "
                   "the size its font is drawn at (headless too)");
    // The library keeps a reference to this string, so it has to live until the parse is over. It
    // stays empty when --size isn't given.
    std::string size;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->check([](const std::string& v) {
            int w = 0, h = 0;
            return ParseSize(v, w, h) ? std::string() : "must be WIDTHxHEIGHT, each from 64 to 8192 pixels (like 720x1280)";
        });
    app.add_flag("--autoplay", o.autoplay,
                 "Play the game through the pointer as a person would, from the menu to the victory screen (from "
                 "a fight, to its end); exits 1 when the frame limit (--frames, default an hour) comes first");
    app.add_flag("--every-frame", o.everyFrame,
                 "Run every frame of a headless --autoplay run, also those in which nothing would happen (they "
                 "are skipped otherwise; the run is the same, only slower)");
    auto* balance = app.add_flag("--balance", o.balance,
                                 "Play headless fights against each enemy with the automatic player, on every "
                                 "core, and print a table of how they went (seeds from --seed, default 1)");
    // The lower limit matters to RunBalance: at least one fight means at least one worker, and a
    // last seed that isn't below the first. `needs` makes the parse fail when --balance is absent.
    app.add_option("--fights", o.fights, "Fights against each enemy of --balance (default 1000)")
        ->check(WholeNumber(1, 10000000))
        ->needs(balance);
    app.add_option("--enemy", o.enemy, "The only enemy of --balance: a file name of assets/data/enemies or its name")
        ->needs(balance);
    app.add_flag("--json", o.json, "Print the --balance report as JSON")->needs(balance);
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the stored campaign and settings (default for the window: $XDG_DATA_HOME/deckmarch, "
                   "else ~/.local/share/deckmarch; a headless run or a screenshot keeps nothing without it)");
    app.add_flag("--new-campaign", o.newCampaign,
                 "Start a new campaign: the menu offers PLAY, and the stored campaign is replaced once the new one "
                 "is first stored");
    app.add_flag("--watch", o.watch,
                 "Take up files changed under the assets folder while the game runs: each is checked, then "
                 "reloaded when valid, or its errors shown over the picture");
    app.add_flag("--validate", o.validate, "Load every scene and asset, print every error, exit 0 or 2");
    app.add_option("--assets", o.assets, "Assets folder to use")->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
        // The check on --size has already accepted this text, so the result needs no look; without
        // --size the default width and height stand.
        if (!size.empty()) ParseSize(size, o.width, o.height);
        // Records what was really typed, since a field holding its default value can't show
        // whether the option was given.
        for (const CLI::Option* option : app.get_options())
            if (option->count() > 0) o.given.push_back(option->get_name());
        // A bare --scene leaves the name empty. With --balance it selects fights through the
        // scene, and the name goes back to a usable one; otherwise the error thrown here reaches
        // the handler below and ends like any other bad argument.
        if (scene->count() > 0 && o.scene.empty()) {
            if (!o.balance) throw CLI::ValidationError("--scene", "needs the name of a scene");
            o.balanceScene = true;
            o.scene = "MenuScene";
        }
    } catch (const CLI::CallForHelp&) {
        // Help arrives as an exception that is itself a kind of ParseError, so this handler has to
        // come first; otherwise asking for help would be reported as an error with code 2.
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        errors << "deckmarch: " << e.what() << "\nRun deckmarch --help for the options.\n";
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

// Takes the arguments by value because the other overload wants writable char pointers, and these
// point into this copy.
std::optional<Options> ParseCommandLine(std::vector<std::string> args, int& exitCode, std::ostream& errors) {
    // The options library reads the program's name first, whoever forgot to give one.
    if (args.empty()) args.emplace_back("deckmarch");
    // Built only after the name may have been added: growing `args` later could move the strings
    // and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode, errors);
}

}  // namespace dm
