/*
 * Keeps the frame loop's clocks in one shared Clock. Advance steps them once at the start of a
 * frame and the getters read what it stored, so the times hold until the next Advance. A new time
 * scale or pause therefore first shows in the next frame's delta.
 */
#include "platform/base/Time.h"

#include <chrono>

namespace dm {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    bool paused = false;
    double game = 0, real = 0;
    long frames = 0;
    bool virtualWall = true;
};
Clock g_clock;
}  // namespace

float Time::DeltaTime() { return g_clock.delta; }
float Time::UnscaledDeltaTime() { return g_clock.unscaledDelta; }
double Time::GameTime() { return g_clock.game; }
double Time::RealTime() { return g_clock.real; }
long Time::FrameCount() { return g_clock.frames; }
float Time::TimeScale() { return g_clock.scale; }
void Time::SetTimeScale(float scale) { g_clock.scale = scale < 0 ? 0 : scale; }
void Time::SetVirtualWallClock(bool v) { g_clock.virtualWall = v; }
bool Time::Paused() { return g_clock.paused; }
void Time::SetPaused(bool paused) { g_clock.paused = paused; }

int Time::WallClockMillisecond() {
    // The remainder gives 0 to 999: 12.5 real seconds make 12500 ms and so 500.
    if (g_clock.virtualWall) return static_cast<int>(static_cast<long long>(g_clock.real * 1000.0) % 1000);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void Time::Advance(double realSeconds) {
    g_clock.unscaledDelta = static_cast<float>(realSeconds);
    // Pausing leaves the stored scale alone, so it applies again on resuming; real time and the
    // frame count still move.
    const double scale = g_clock.paused ? 0.0 : g_clock.scale;
    g_clock.delta = static_cast<float>(realSeconds * scale);
    g_clock.real += realSeconds;
    g_clock.game += realSeconds * scale;
    ++g_clock.frames;
}

void Time::Reset() {
    bool v = g_clock.virtualWall;
    g_clock = Clock{};
    // The wall-clock mode survives the reset.
    g_clock.virtualWall = v;
}

}  // namespace dm
