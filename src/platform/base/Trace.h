#pragma once
// A JSON Lines record of what happened in a run (scene loaded, log line, state change, life and
// mana changes), so two runs can be compared. Off unless a file is opened.
#include <nlohmann/json.hpp>

#include <string>

namespace dm {

class Trace {
public:
    static bool Open(const std::string& file);
    // Closes the file: empty when every line was written, else why not (naming the file).
    static std::string Close();
    static bool Enabled();
    // Writes {"frame": F, "time": T, "event": kind, ...data}.
    static void Write(const std::string& kind, const nlohmann::json& data = nlohmann::json::object());
};

}  // namespace dm
