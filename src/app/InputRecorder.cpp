/*
 * Writes pointer and key events as script lines while the game runs, through an observer that Open
 * installs on the engine and Close removes.
 */
#include "app/InputRecorder.h"

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {

bool InputRecorder::Open(const std::string& file, unsigned seed) {
    out_.open(file);
    if (!out_) return false;
    out_ << "{\"seed\": " << seed << "}\n";
    // The observer holds this recorder's address, so the recorder must stay alive and in place
    // until Close.
    Engine::Get().SetInputObserver(
        [this](long frame, const std::vector<PointerEvent>& pointer, const std::vector<std::string>& keys) {
            ScriptedInput s;
            s.frame = frame;
            for (const PointerEvent& p : pointer) {
                s.pointer = p;
                out_ << InputScriptLine(s) << "\n";
            }
            s.isKey = true;
            for (const std::string& key : keys) {
                s.key = key;
                out_ << InputScriptLine(s) << "\n";
            }
            out_.flush();  // a game closed abruptly keeps what was played
        });
    return true;
}

void InputRecorder::Close(long frames) {
    // Without an open file, Close returns before touching the engine's observer, so a second call
    // does nothing.
    if (!out_.is_open()) return;
    Engine::Get().SetInputObserver(nullptr);
    out_ << "{\"frames\": " << frames << "}\n";
    out_.close();
}

}  // namespace dm
