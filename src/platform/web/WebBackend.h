#pragma once
// The game in a browser page: the canvas's WebGL 2 context, the renderer, and the page's input.
// Time is real (clamped, so a stall in a background tab does not become one huge step). The
// browser runs the frames (RunFrames, on each animation frame); the page shows each frame once
// the callback returns, so Present only draws the GUI pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/gl/GlRenderer.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"

namespace dm {

class WebBackend : public Backend {
public:
    // Opens the canvas (a CSS selector) for the graphics so named (WebCanvas::RendererName);
    // null with a message on failure. StartRenderer comes next, before any frame: a start made
    // in short steps runs it in a step of its own.
    static std::unique_ptr<WebBackend> Create(const char* canvas, const std::string& renderer, std::string& error);
    // Readies the renderer (its shaders and textures); false with a message on failure.
    bool StartRenderer(std::string& error);

    double FrameSeconds() override;
    void Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) override;
    void Render() override;
    void Present() override;

    // Input for later frames (0 is the first Poll), delivered among the page's events.
    void Queue(const ScriptedInput& input) override;
    long NextFrame() const override { return script_.NextFrame(); }
    bool CanVibrate() const override;
    void Vibrate(int milliseconds) override;

    WebCanvas& Canvas() { return *canvas_; }
    WebInput& InputTranslation() { return *input_; }

    // Calls `frame` on every animation frame of the page from the next one on, for good; returns
    // at once.
    static void RunFrames(std::function<void()> frame);

private:
    WebBackend() = default;
    void UpdateSizes();

    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebInput> input_;
    GlRenderer renderer_;
    double lastMs_ = 0;
    InputSchedule script_;
};

}  // namespace dm
