/*
 * Runs the game in a browser page: Create opens the canvas and hooks up input, StartRenderer
 * readies the drawing, and RunFrames hands the frame callback to the browser. Poll refits the
 * canvas before it takes events and passes the new sizes to the input and Screen; Render and
 * Present then draw at those same pixel sizes.
 */
#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/base/Log.h"

// Browsers keep a page's sound suspended until a person touches it; the OpenAL output's Web
// Audio context is resumed from within such an event. False when there is no sound output.
EM_JS(int, ResumeWebAudio, (), {
    if (typeof AL === "undefined" || !AL.currentCtx) return 0;
    if (AL.currentCtx.audioCtx.state === "suspended") AL.currentCtx.audioCtx.resume();
    return 1;
});

EM_JS(int, PageCanVibrate, (), { return typeof navigator !== "undefined" && typeof navigator.vibrate === "function" ? 1 : 0; });
EM_JS(void, PageVibrate, (int ms), {
    if (typeof navigator !== "undefined" && typeof navigator.vibrate === "function") navigator.vibrate(ms);
});

namespace dm {

bool WebBackend::CanVibrate() const { return PageCanVibrate() != 0; }
void WebBackend::Vibrate(int milliseconds) { PageVibrate(milliseconds); }

std::unique_ptr<WebBackend> WebBackend::Create(const char* canvas, const std::string& renderer, std::string& error) {
    std::unique_ptr<WebBackend> b(new WebBackend());
    b->canvas_ = WebCanvas::Open(canvas, renderer, error);
    if (!b->canvas_) return nullptr;
    b->input_ = std::make_unique<WebInput>(canvas);
    // ResumeWebAudio comes first in the test, so every gesture tries again, even after the log
    // line: the context may not exist yet, or may be suspended once more.
    b->input_->onGesture = [] {
        static bool told = false;
        if (ResumeWebAudio() && !told) {
            told = true;
            Log::Info("Sound starts on the first touch of the page");
        }
    };
    b->UpdateSizes();
    // Otherwise the first FrameSeconds would count from 0 instead of from here.
    b->lastMs_ = emscripten_get_now();
    return b;
}

bool WebBackend::StartRenderer(std::string& error) {
    if (renderer_.Init(true, error)) return true;
    error = "the renderer could not start on " + canvas_->Description() + ": " + error;
    return false;
}

void WebBackend::UpdateSizes() {
    input_->SetSizes(canvas_->CssWidth(), canvas_->CssHeight(), canvas_->PixelWidth(), canvas_->PixelHeight());
    Screen::SetSize(canvas_->PixelWidth(), canvas_->PixelHeight());
    // A canvas with no CSS width would mean a division by zero, so the last ratio stays; 800
    // pixels over 400 CSS pixels gives 2.
    if (canvas_->CssWidth() > 0) Screen::SetPixelsPerPoint(static_cast<float>(canvas_->PixelWidth() / canvas_->CssWidth()));
}

double WebBackend::FrameSeconds() {
    const double now = emscripten_get_now();
    const double real = (now - lastMs_) / 1000.0;
    lastMs_ = now;
    // A 16 ms frame gives 0.016, a 3 second stall gives 0.1.
    return std::clamp(real, 0.0, 0.1);
}

void WebBackend::Queue(const ScriptedInput& input) { script_.Add(input); }

void WebBackend::Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    canvas_->FollowPageSize();
    UpdateSizes();
    input_->Take(pointer, keys);
    // Scripted events are taken after the page's own.
    script_.Take(pointer, keys);
}

void WebBackend::Render() { renderer_.Render(canvas_->PixelWidth(), canvas_->PixelHeight()); }

void WebBackend::Present() { renderer_.RenderGui(canvas_->PixelWidth(), canvas_->PixelHeight()); }

namespace {
void CallFrame(void* frame) { (*static_cast<std::function<void()>*>(frame))(); }
}  // namespace

void WebBackend::RunFrames(std::function<void()> frame) {
    // Static, because the browser keeps a pointer to it long after this call has returned.
    static std::function<void()> running;
    running = std::move(frame);
    // A rate of 0 means the browser's animation frames set the pace; EM_FALSE lets the call return
    // instead of unwinding the caller's stack.
    emscripten_set_main_loop_arg(CallFrame, &running, 0, EM_FALSE);
}

}  // namespace dm
