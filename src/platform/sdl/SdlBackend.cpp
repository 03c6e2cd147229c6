/*
 * Joins the window, the renderer and the input translator into one backend for the frame loop.
 * Create sets window_ and the sizes, which the other methods rely on. Poll sends scripted and real
 * events down one path into the caller's lists, and Present draws the GUI over what Render drew,
 * then swaps. UpdateSizes runs at creation and on each size change, so input, Screen and drawing
 * share the same pixel size.
 */
#include "platform/sdl/SdlBackend.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/sdl/SdlLibrary.h"

namespace dm {

std::unique_ptr<SdlBackend> SdlBackend::Create(const Settings& settings, std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SdlWindow::Open(settings.window, error);
    if (!b->window_) return nullptr;
    if (!b->renderer_.Init(b->window_->IsEs(), error)) {
        error = "the renderer could not start on " + b->window_->Description() + ": " + error;
        return nullptr;
    }
    b->fixedStep_ = settings.fixedStep;
    b->UpdateSizes();
    // Taken last, so the first frame's time leaves out the start-up.
    b->lastCounter_ = Sdl().SDL_GetPerformanceCounter();
    return b;
}

// Members go in reverse order of declaration, so the renderer is destroyed while the window and
// its context still exist.
SdlBackend::~SdlBackend() = default;

void SdlBackend::UpdateSizes() {
    int ww, wh;
    window_->WindowSize(ww, wh);
    window_->DrawableSize(pixelW_, pixelH_);
    input_.SetSizes(ww, wh, pixelW_, pixelH_);
    Screen::SetSize(pixelW_, pixelH_);
}

double SdlBackend::FrameSeconds() {
    Uint64 now = Sdl().SDL_GetPerformanceCounter();
    double real = static_cast<double>(now - lastCounter_) / static_cast<double>(Sdl().SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (fixedStep_) return *fixedStep_;
    // A 2 s stall counts as 0.1 s; lastCounter_ has already moved on, so the rest is dropped
    // rather than made up later.
    return std::clamp(real, 0.0, 0.1);
}

void SdlBackend::Queue(const ScriptedInput& input) { script_.Add(input); }

void SdlBackend::PushScripted(const ScriptedInput& s) {
    // Zeroed, so `repeat` and `which` are 0 and Translate takes it for a fresh key press or a real
    // mouse.
    SDL_Event e{};
    if (s.isKey) {
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = Sdl().SDL_GetKeyFromName(s.key.c_str());
        e.key.state = SDL_PRESSED;
        Sdl().SDL_PushEvent(&e);
        return;
    }
    int x, y;
    input_.ToWindow(s.pointer.position, x, y);
    const Uint8 buttons[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    switch (s.pointer.action) {
        case PointerEvent::Action::Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            break;
        case PointerEvent::Action::Down:
        case PointerEvent::Action::Up:
            e.type = s.pointer.action == PointerEvent::Action::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            // The reverse of ButtonOf: 1 gives the right button, and an out-of-range 5 is clamped
            // to 2, the middle one.
            e.button.button = buttons[std::clamp(s.pointer.button, 0, 2)];
            e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
    }
    Sdl().SDL_PushEvent(&e);
}

void SdlBackend::Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    // Pushed before the queue is drained, so scripted input arrives in this same call.
    for (auto& s : script_.Take()) PushScripted(s);
    SDL_Event e;
    while (Sdl().SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
        else input_.Translate(e, pointer, keys);
    }
}

void SdlBackend::Render() { renderer_.Render(pixelW_, pixelH_); }

void SdlBackend::Present() {
    renderer_.RenderGui(pixelW_, pixelH_);
    // Read before the swap, after which the back buffer's contents are undefined.
    if (capture_) {
        captured_ = Screenshot::Read(pixelW_, pixelH_);
        capture_ = false;
    }
    window_->Swap();
}

}  // namespace dm
