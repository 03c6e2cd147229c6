#pragma once
// A real window for each test: SDL's offscreen driver (Mesa's software renderer, no X server)
// when there is no display. Tests are skipped, saying why, only where no GL context can be made.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlBackend.h"

namespace dm::test {

class WindowedTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Engine::Get().Reset();
        Time::SetVirtualWallClock(true);
        Time::SetTimeScale(1.0f);
        SceneManager::SetDeterministic(true);
        SdlBackend::Settings settings;
        settings.fixedStep = 1.0 / 60.0;
        settings.window.vsync = false;
        std::string error;
        auto backend = SdlBackend::Create(settings, error);
        if (!backend) GTEST_SKIP() << "windowed tests skipped: " << error;
        window_ = backend.get();
        Engine::Get().SetBackend(std::move(backend));
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Get().Tick();
    }
    // Renders one more frame and returns its picture.
    const Picture& Shot() {
        window_->CaptureNextFrame();
        Tick();
        return *window_->Captured();
    }
    // A pixel of the picture at an engine screen point (origin bottom left).
    static Rgba PixelAt(const Picture& p, Vec2 screen) {
        int x = std::clamp(static_cast<int>(screen.x), 0, p.width - 1);
        int y = std::clamp(p.height - 1 - static_cast<int>(screen.y), 0, p.height - 1);
        const std::uint8_t* c = p.At(x, y);
        return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
    }
    static float Distance(const Rgba& a, const Rgba& b) {
        return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
    }

    SdlBackend* window_ = nullptr;
    LogCapture log_;
};

}  // namespace dm::test
