#pragma once
// The game's window and its OpenGL context: OpenGL ES 3.0, or desktop OpenGL 3.3 core where ES
// is not offered, through SDL2 and libepoxy.
#include <memory>
#include <string>

#include <SDL.h>

namespace dm {

struct WindowSettings {
    // Smoothing of 3D edges by 4x multisampling. It doubles the cost of a frame on a software
    // renderer, where the game plays without it; a screenshot, which need not be fast, keeps it.
    enum class Multisample { Off, On, UnlessSoftware };

    std::string title = "Deckmarch";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    Multisample multisample = Multisample::UnlessSoftware;
};

class SdlWindow {
public:
    // Opens the window; on failure returns null and sets `error` to what is missing and how to
    // run without a window.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    // The window in window coordinates (events) and in pixels (drawing); they differ on
    // high-density screens.
    void WindowSize(int& w, int& h) const;
    void DrawableSize(int& w, int& h) const;
    bool IsEs() const { return es_; }
    // Rasterised by the processor (Mesa's llvmpipe and the like) rather than a graphics card.
    bool IsSoftware() const;
    // "OpenGL ES 3.2 Mesa ... (llvmpipe)"
    const std::string& Description() const { return description_; }
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string VideoDriver() const;
    void Swap();

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool es_ = true;
    std::string description_;
};

}  // namespace dm
