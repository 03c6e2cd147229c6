/*
 * Keeps the frame loop's clocks in one shared struct, which Advance moves on once per frame and
 * the getters read unchanged until the next.
 */
#include "platform/base/Time.h"

#include <chrono>

namespace dm {

void Time::SetTimeScale(float scale) { clock_.scale = scale < 0 ? 0 : scale; }
void Time::SetVirtualWallClock(bool v) { clock_.virtualWall = v; }
void Time::SetPaused(bool paused) { clock_.paused = paused; }

int Time::WallClockMillisecond() {
    // At 12.3456 real seconds this is 12345 % 1000, or 345.
    if (clock_.virtualWall) return static_cast<int>(static_cast<long long>(clock_.real * 1000.0) % 1000);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void Time::Advance(double realSeconds) {
    clock_.unscaledDelta = static_cast<float>(realSeconds);
    // Pausing leaves the stored scale alone, so it applies again afterwards; real time runs on.
    const double scale = clock_.paused ? 0.0 : clock_.scale;
    clock_.delta = static_cast<float>(realSeconds * scale);
    clock_.real += realSeconds;
    clock_.game += realSeconds * scale;
    ++clock_.frames;
}

void Time::Reset() {
    // The choice of wall clock belongs to the run and outlives the reset.
    bool v = clock_.virtualWall;
    clock_ = FrameClocks{};
    clock_.virtualWall = v;
}

}  // namespace dm
