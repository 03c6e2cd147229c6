/*
 * Turns a script of JSON lines into timed inputs and run settings, writes single inputs back in
 * the same form, and plays them to the engine. The parser takes one line at a time and sorts it
 * into settings, key press or pointer event; a bad line is reported and skipped, so one pass can
 * list many errors. The backend holds no input logic of its own: Queue puts inputs into the
 * schedule, and Poll takes them from it.
 */
#include "platform/headless/HeadlessBackend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <istream>
#include <sstream>

#include "platform/base/JsonFile.h"

namespace dm {

namespace {
// Pointer positions are pixels; anything beyond this is a mistake, and too big for a float.
constexpr double kMaxCoordinate = 1e6;
// A run of a hundred million frames is more than a day at 60 frames a second.
constexpr double kMaxFrame = 1e8;

// The type test has to come first, because get<double> throws on a value that is not a number. A
// number written as 3.0 is refused, since the library stores it as a float. Comparing as double
// keeps a huge value from being narrowed before its range is known.
bool WholeIn(const nlohmann::json& j, double min, double max) {
    return j.is_number_integer() && j.get<double>() >= min && j.get<double>() <= max;
}
bool NumberIn(const nlohmann::json& j, double min, double max) {
    return j.is_number() && j.get<double>() >= min && j.get<double>() <= max;
}

// Reads one line of at most kMaxScriptLineBytes into `line`; false at the end of the input.
// `tooLong` is set, and the rest of the line left unread, when it is longer.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading the buffer directly leaves the stream's own state flags alone, so the return value
    // is the only sign of the end.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        // A last line without a newline still counts as a line.
        if (c == std::char_traits<char>::eof()) return !line.empty();
        if (c == '\n') return true;
        // Tested after the newline, so a line of exactly kMaxScriptLineBytes passes and one more
        // byte is refused.
        if (line.size() == kMaxScriptLineBytes) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

// The settings line of a record.
void ReadSettings(const nlohmann::json& j, ScriptSettings& s, const std::function<void(const std::string&)>& report) {
    // Each key has two branches: the first stores a value in range, the second is reached only
    // when that check failed. A bad value leaves its setting as it was, and the remaining keys are
    // still read.
    for (auto& [key, value] : j.items()) {
        if (key == "seed" && WholeIn(value, 0, 4294967295.0)) s.seed = value.get<unsigned>();
        else if (key == "seed") report("\"seed\" must be a whole number from 0 to 4294967295");
        else if (key == "frames" && WholeIn(value, 0, kMaxFrame)) s.frames = value.get<long>();
        else if (key == "frames") report("\"frames\" must be a whole number from 0 to 100000000");
        else if (key == "scene" && value.is_string()) s.scene = value.get<std::string>();
        else if (key == "scene") report("\"scene\" must be a scene's name");
        else if ((key == "width" || key == "height") && WholeIn(value, 64, 8192))
            (key == "width" ? s.width : s.height) = value.get<int>();
        else if (key == "width" || key == "height") report("\"" + key + "\" must be a whole number from 64 to 8192");
        else if (key == "dt" && NumberIn(value, 1e-4, 1.0)) s.dt = value.get<double>();
        else if (key == "dt") report("\"dt\" must be a number from 0.0001 to 1");
        else report("a line of settings has no \"" + key + "\"");
    }
}
}  // namespace

bool ParseInputScript(std::istream& in, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors, ScriptSettings* settings) {
    std::string line;
    long number = 0;
    long errorCount = 0;
    std::string where;
    auto report = [&](const std::string& error) {
        // Counting goes on past the limit so that the closing message knows the rest: 25 errors
        // give 20 messages and "and 5 more errors".
        if (++errorCount <= kMaxScriptErrors) errors.push_back(where + error);
    };
    // Gathers all settings lines, a later value replacing an earlier one; they are checked even
    // when the caller passes no `settings`.
    ScriptSettings read;
    bool tooLong = false;
    while (ReadLine(in, line, tooLong)) {
        ++number;
        where = file + ": line " + std::to_string(number) + ": ";
        if (tooLong) {
            report("longer than " + std::to_string(kMaxScriptLineBytes) +
                   " bytes; a line holds one input, so the script is not read further");
            break;
        }
        // Blank lines are skipped but still numbered; "\r" is in the set for files with Windows
        // line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string error;
        auto parsed = ParseJsonText(line, error);
        if (!parsed) {
            // The line is the script's: "line 4: column 9: ...", not "line 4: line 1, column 9".
            if (error.rfind("line 1, ", 0) == 0) error.erase(0, 8);
            report(error);
            continue;
        }
        const nlohmann::json& j = *parsed;
        // Without "seed" or "frames" a line is not taken for settings: one holding only "dt" ends
        // in the "frame" error below.
        if (j.is_object() && !j.contains("frame") && (j.contains("seed") || j.contains("frames"))) {
            ReadSettings(j, read, report);
            continue;
        }
        if (!j.is_object() || !j.contains("frame") || !WholeIn(j["frame"], 0, kMaxFrame)) {
            report("\"frame\" must be a whole number from 0 to 100000000");
            continue;
        }
        ScriptedInput s;
        s.frame = j["frame"].get<long>();
        // A key wins over the pointer: "x", "y", "button" and "action" on the same line are not
        // looked at.
        if (j.contains("key")) {
            if (!j["key"].is_string()) {
                report("\"key\" must be a text");
                continue;
            }
            s.isKey = true;
            s.key = j["key"];
            out.push_back(s);
            continue;
        }
        if (!j.contains("x") || !NumberIn(j["x"], -kMaxCoordinate, kMaxCoordinate) || !j.contains("y") ||
            !NumberIn(j["y"], -kMaxCoordinate, kMaxCoordinate)) {
            report("\"x\" and \"y\" must be numbers from -1000000 to 1000000");
            continue;
        }
        s.pointer.position = {j["x"].get<float>(), j["y"].get<float>()};
        // A missing action means a move. A value that is not a string equals none of the three
        // names and is reported.
        const nlohmann::json action = j.contains("action") ? j["action"] : nlohmann::json("move");
        if (action == "move") s.pointer.action = PointerEvent::Action::Move;
        else if (action == "down") s.pointer.action = PointerEvent::Action::Down;
        else if (action == "up") s.pointer.action = PointerEvent::Action::Up;
        else {
            report("\"action\" must be move, down or up");
            continue;
        }
        if (j.contains("button")) {
            if (!WholeIn(j["button"], 0, 2)) {
                report("\"button\" must be 0, 1 or 2");
                continue;
            }
            s.pointer.button = j["button"].get<int>();
        }
        out.push_back(s);
    }
    if (errorCount > kMaxScriptErrors)
        errors.push_back(file + ": and " + std::to_string(errorCount - kMaxScriptErrors) + " more errors");
    // A cut record runs through the frame of its last input. Frames count from 0, so inputs at 3
    // and 40 give 41, and no inputs give 1. The maximum is searched for because the lines need not
    // be in frame order.
    if (read.seed && !read.frames) {
        read.cut = true;
        long last = 0;
        for (const ScriptedInput& s : out) last = std::max(last, s.frame);
        read.frames = last + 1;
    }
    // Handed over even after errors, just as `out` keeps the inputs that were read well; the
    // result tells whether any line failed.
    if (settings) *settings = read;
    return errorCount == 0;
}

bool ParseInputScript(const std::string& text, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors, ScriptSettings* settings) {
    std::istringstream in(text);
    return ParseInputScript(in, file, out, errors, settings);
}

std::string InputScriptLine(const ScriptedInput& s) {
    // The ordered type writes the fields as they are added, so "frame" comes first.
    nlohmann::ordered_json j;
    j["frame"] = s.frame;
    if (s.isKey) {
        j["key"] = s.key;
        return j.dump();
    }
    // Indexed by the enum's value, so the names must stay in the order of PointerEvent::Action.
    const char* actions[] = {"move", "down", "up"};
    j["x"] = s.pointer.position.x;
    j["y"] = s.pointer.position.y;
    j["button"] = s.pointer.button;
    j["action"] = actions[static_cast<int>(s.pointer.action)];
    return j.dump();
}

HeadlessBackend::HeadlessBackend(double frameSeconds, std::vector<ScriptedInput> script)
    : frameSeconds_(frameSeconds) {
    // Queue is virtual, but during construction the call reaches this class's own version.
    for (auto& s : script) Queue(s);
}

void HeadlessBackend::Queue(const ScriptedInput& input) { script_.Add(input); }

void HeadlessBackend::Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    script_.Take(pointer, keys);
}

}  // namespace dm
