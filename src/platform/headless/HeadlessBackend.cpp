/*
 * Reads and writes input scripts and feeds their events to a run without a window.
 * ParseInputScript checks each line on its own and gathers inputs, settings and messages;
 * InputScriptLine writes an input in the same form. The backend puts inputs into its schedule
 * through Queue, both at construction and later, and Poll takes them out again.
 */
#include "platform/headless/HeadlessBackend.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/JsonFile.h"

namespace dm {

namespace {
// Pointer positions are pixels; anything beyond this is a mistake, and too big for a float.
constexpr double kMaxCoordinate = 1e6;
// A run of a hundred million frames is more than a day at 60 frames a second.
constexpr double kMaxFrame = 1e8;

// A number written with a fraction, even 3.0, is refused. Comparing as double, before any
// conversion to a narrower type, keeps huge values from wrapping into the range.
bool WholeIn(const nlohmann::json& j, double min, double max) {
    return j.is_number_integer() && j.get<double>() >= min && j.get<double>() <= max;
}
bool NumberIn(const nlohmann::json& j, double min, double max) {
    return j.is_number() && j.get<double>() >= min && j.get<double>() <= max;
}
}  // namespace

// A bad line adds a message and is skipped, so one pass reports the faults of many lines. The good
// lines are added to `out` even when the result is false.
bool ParseInputScript(const std::string& text, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors, ScriptSettings* settings) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // `errors` may already hold messages from elsewhere, so success means that none were added
    // here.
    std::size_t before = errors.size();
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number matches the line in the file.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string where = file + ": line " + std::to_string(number) + ": ";
        std::string error;
        auto parsed = ParseJsonText(line, error);
        if (!parsed) {
            // The line is the script's: "line 4: column 9: ...", not "line 4: line 1, column 9".
            if (error.rfind("line 1, ", 0) == 0) error.erase(0, 8);
            errors.push_back(where + error);
            continue;
        }
        const nlohmann::json& j = *parsed;
        // A line with "frame" is an input even if it also has "seed" or "frames".
        if (j.is_object() && !j.contains("frame") && (j.contains("seed") || j.contains("frames"))) {
            if (j.contains("seed") && !WholeIn(j["seed"], 0, 4294967295.0))
                errors.push_back(where + "\"seed\" must be a whole number from 0 to 4294967295");
            else if (j.contains("frames") && !WholeIn(j["frames"], 0, kMaxFrame))
                errors.push_back(where + "\"frames\" must be a whole number from 0 to 100000000");
            else if (settings) {
                // Reached only when both fields passed, so a line with one bad setting changes
                // neither. A later settings line replaces the values it names.
                if (j.contains("seed")) settings->seed = j["seed"].get<unsigned>();
                if (j.contains("frames")) settings->frames = j["frames"].get<long>();
            }
            continue;
        }
        // The order of tests matters: a const json may be indexed by name only when it is an
        // object that has the field.
        if (!j.is_object() || !j.contains("frame") || !WholeIn(j["frame"], 0, kMaxFrame)) {
            errors.push_back(where + "\"frame\" must be a whole number from 0 to 100000000");
            continue;
        }
        ScriptedInput s;
        s.frame = j["frame"].get<long>();
        if (j.contains("key")) {
            if (!j["key"].is_string()) {
                errors.push_back(where + "\"key\" must be a text");
                continue;
            }
            // A key line ends here; pointer fields on it are not looked at.
            s.isKey = true;
            s.key = j["key"];
            out.push_back(s);
            continue;
        }
        if (!j.contains("x") || !NumberIn(j["x"], -kMaxCoordinate, kMaxCoordinate) || !j.contains("y") ||
            !NumberIn(j["y"], -kMaxCoordinate, kMaxCoordinate)) {
            errors.push_back(where + "\"x\" and \"y\" must be numbers from -1000000 to 1000000");
            continue;
        }
        s.pointer.position = {j["x"].get<float>(), j["y"].get<float>()};
        // A missing action means move. A value that is not a text equals none of the names and
        // ends in the error below.
        const nlohmann::json action = j.contains("action") ? j["action"] : nlohmann::json("move");
        if (action == "move") s.pointer.action = PointerEvent::Action::Move;
        else if (action == "down") s.pointer.action = PointerEvent::Action::Down;
        else if (action == "up") s.pointer.action = PointerEvent::Action::Up;
        else {
            errors.push_back(where + "\"action\" must be move, down or up");
            continue;
        }
        if (j.contains("button")) {
            if (!WholeIn(j["button"], 0, 2)) {
                errors.push_back(where + "\"button\" must be 0, 1 or 2");
                continue;
            }
            s.pointer.button = j["button"].get<int>();
        }
        out.push_back(s);
    }
    return errors.size() == before;
}

std::string InputScriptLine(const ScriptedInput& s) {
    // The ordered kind writes fields in the order they are set, so the frame comes first.
    nlohmann::ordered_json j;
    j["frame"] = s.frame;
    if (s.isKey) {
        j["key"] = s.key;
        return j.dump();
    }
    // Indexed by the action's numeric value, so the order must follow the enum's.
    const char* actions[] = {"move", "down", "up"};
    j["x"] = s.pointer.position.x;
    j["y"] = s.pointer.position.y;
    j["button"] = s.pointer.button;
    j["action"] = actions[static_cast<int>(s.pointer.action)];
    return j.dump();
}

HeadlessBackend::HeadlessBackend(double frameSeconds, std::vector<ScriptedInput> script)
    : frameSeconds_(frameSeconds) {
    for (auto& s : script) Queue(s);
}

void HeadlessBackend::Queue(const ScriptedInput& input) { script_.Add(input); }

void HeadlessBackend::Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    script_.Take(pointer, keys);
}

}  // namespace dm
