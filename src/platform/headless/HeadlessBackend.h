#pragma once
// No window: a fixed frame time and pointer input from a script, so a seed and a script give the
// same run every time.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace dm {

// What a recorded script says of its run besides the input: its first line
// {"seed": 7, "scene": "MenuScene", "width": 720, "height": 1280, "dt": 0.02} and its last
// {"frames": 5400}.
struct ScriptSettings {
    std::optional<unsigned> seed;
    std::optional<std::string> scene;
    std::optional<int> width, height;  // the window's size in pixels
    std::optional<double> dt;          // the frame time in seconds
    std::optional<long> frames;
    // A record (it has a seed) without its last line: the game that made it was stopped.
    // `frames` then ends the replay on the frame of its last input.
    bool cut = false;
};

// A script line longer than this is refused, and the reading stops there: a line holds one
// input, and a file of any length is read a line at a time.
constexpr std::size_t kMaxScriptLineBytes = 4096;
// The errors reported one by one; the rest are counted in a last "and N more".
constexpr int kMaxScriptErrors = 20;

// Reads JSON Lines: {"frame": 30, "x": 640, "y": 360, "button": 0, "action": "down"} with
// actions move, down, up, or {"frame": 40, "key": "space"}; lines of settings go to `settings`
// when given. Errors name the line and field.
bool ParseInputScript(std::istream& in, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors, ScriptSettings* settings = nullptr);
bool ParseInputScript(const std::string& text, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors, ScriptSettings* settings = nullptr);
// One input as a line of a script (without the line's end), read back as the same input.
std::string InputScriptLine(const ScriptedInput& input);

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0, std::vector<ScriptedInput> script = {});
    double FrameSeconds() override { return frameSeconds_; }
    void Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) override;
    void Queue(const ScriptedInput& input) override;
    long NextFrame() const override { return script_.NextFrame(); }

private:
    double frameSeconds_;
    InputSchedule script_;
};

}  // namespace dm
