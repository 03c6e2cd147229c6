#pragma once
// No window: a fixed frame time and pointer input from a script, so a seed and a script give the
// same run every time.
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace dm {

// What a recorded script says of its run besides the input: {"seed": 7} and {"frames": 5400}.
struct ScriptSettings {
    std::optional<unsigned> seed;
    std::optional<long> frames;
};

// Reads JSON Lines: {"frame": 30, "x": 640, "y": 360, "button": 0, "action": "down"} with
// actions move, down, up, or {"frame": 40, "key": "space"}; lines of settings go to `settings`
// when given. Errors name the line and field.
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
