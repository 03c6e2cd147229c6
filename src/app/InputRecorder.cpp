/*
 * Writes a run's settings, then its input as the engine reports it, then its frame count. Open
 * installs an observer that turns each frame's events into script lines, pointer events before
 * keys, and Close removes it before ending the file.
 */
#include "app/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"

namespace dm {

bool InputRecorder::Open(const std::string& file, const ScriptSettings& run) {
    if (!out_.Open(file)) return false;
    nlohmann::ordered_json first;
    first["seed"] = run.seed.value_or(0);
    if (run.scene) first["scene"] = *run.scene;
    if (run.width) first["width"] = *run.width;
    if (run.height) first["height"] = *run.height;
    if (run.dt) first["dt"] = *run.dt;
    out_.Write(first.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // The observer keeps this object's address, so the recorder must stay in place until Close.
    Engine::Get().SetInputObserver(
        [this](long frame, const std::vector<PointerEvent>& pointer, const std::vector<std::string>& keys) {
            ScriptedInput s;
            s.frame = frame;
            std::string lines;
            for (const PointerEvent& p : pointer) {
                s.pointer = p;
                lines += InputScriptLine(s) + "\n";
            }
            s.isKey = true;
            for (const std::string& key : keys) {
                s.key = key;
                lines += InputScriptLine(s) + "\n";
            }
            if (!lines.empty()) out_.Write(lines);
        });
    return out_.Error().empty();
}

bool InputRecorder::Close(long frames) {
    // With no file open there is nothing to finish: true if none was ever opened, false if opening
    // failed.
    if (!out_.IsOpen()) return out_.Error().empty();
    Engine::Get().SetInputObserver(nullptr);
    out_.Write("{\"frames\": " + std::to_string(frames) + "}\n");
    return out_.Close();
}

}  // namespace dm
