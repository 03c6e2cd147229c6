#pragma once
// No window: a fixed frame time and pointer input from a script, so a seed and a script give the
// same run every time.
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace dm {

// Reads JSON Lines: {"frame": 30, "x": 640, "y": 360, "button": 0, "action": "down"} with
// actions move, down, up, or {"frame": 40, "key": "space"}. Errors name the line and field.
bool ParseInputScript(const std::string& text, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors);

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
