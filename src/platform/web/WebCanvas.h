#pragma once
// The page's canvas and its WebGL 2 context (OpenGL ES 3.0 to the renderer). The canvas's
// drawing buffer follows its CSS size times the device's pixel ratio, so the game is drawn at
// the screen's own density, upright or sideways, and follows every resize and rotation.
#include <memory>
#include <string>

#include <emscripten/html5.h>

namespace dm {

class WebCanvas {
public:
    // The graphics the browser would give WebGL 2, by name ("ANGLE (..., SwiftShader driver)"),
    // asked of a context on a canvas of its own (the page's keeps the first context it is
    // given); "" when none is offered. Asked before Open, in a step of the start of its own.
    static std::string RendererName();
    // `selector` names the canvas ("#canvas"), `renderer` is RendererName's answer; null with the
    // reason when WebGL 2 is not offered.
    static std::unique_ptr<WebCanvas> Open(const char* selector, const std::string& renderer, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Matches the drawing buffer to the CSS size and pixel ratio; true when it changed.
    bool FollowPageSize();
    int PixelWidth() const { return pixelW_; }
    int PixelHeight() const { return pixelH_; }
    double CssWidth() const { return cssW_; }
    double CssHeight() const { return cssH_; }
    // "OpenGL ES 3.0 (WebGL 2.0 (OpenGL ES 3.0 Chromium)) on ANGLE (...)"
    const std::string& Description() const { return description_; }
    const char* Selector() const { return selector_; }

private:
    WebCanvas() = default;
    const char* selector_ = nullptr;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    int pixelW_ = 0, pixelH_ = 0;
    double cssW_ = 0, cssH_ = 0;
    std::string description_;
};

}  // namespace dm
