#pragma once
// The windowed game: an SDL2 window with an OpenGL context, the renderer, and real input.
// Time is real (clamped, so a stall does not become one huge step) or, for screenshots and
// tests, a fixed step. Scripted input goes into SDL's own event queue, so it takes the same
// path as a person's mouse.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/Screenshot.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace dm {

class SdlBackend : public Backend {
public:
    struct Settings {
        WindowSettings window;
        std::optional<double> fixedStep;  // seconds a frame; none: real time
    };
    // Opens the window and readies the renderer; null with a message on failure.
    static std::unique_ptr<SdlBackend> Create(const Settings& settings, std::string& error);
    ~SdlBackend() override;

    double FrameSeconds() override;
    void Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) override;
    void Render() override;
    void Present() override;
    bool QuitRequested() const override { return quit_; }

    // Input for later frames (0 is the first Poll), delivered through SDL's event queue.
    void Queue(const ScriptedInput& input) override;
    long NextFrame() const override { return script_.NextFrame(); }
    // Keeps a copy of the next presented frame.
    void CaptureNextFrame() { capture_ = true; }
    const std::optional<Picture>& Captured() const { return captured_; }

    SdlWindow& Window() { return *window_; }
    GlRenderer& Renderer() { return renderer_; }
    SdlInput& InputTranslation() { return input_; }

private:
    SdlBackend() = default;
    void UpdateSizes();
    void PushScripted(const ScriptedInput& input);

    std::unique_ptr<SdlWindow> window_;
    GlRenderer renderer_;
    SdlInput input_;
    std::optional<double> fixedStep_;
    Uint64 lastCounter_ = 0;
    bool quit_ = false;
    InputSchedule script_;
    bool capture_ = false;
    std::optional<Picture> captured_;
    int pixelW_ = 0, pixelH_ = 0;
};

}  // namespace dm
