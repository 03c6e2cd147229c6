#pragma once
// Clocks of the frame loop. Every value is the same for every call within one frame.

namespace dm {

// What Time holds; read and set through it.
struct FrameClocks {
    float delta = 0, unscaledDelta = 0, scale = 1;
    bool paused = false;
    double game = 0, real = 0;
    long frames = 0;
    bool virtualWall = true;
};

class Time {
public:
    // Duration of this frame in game seconds (scaled by TimeScale).
    static float DeltaTime() { return clock_.delta; }
    // Duration of this frame in real seconds, unaffected by TimeScale.
    static float UnscaledDeltaTime() { return clock_.unscaledDelta; }
    // Game seconds since the program started (scaled).
    static double GameTime() { return clock_.game; }
    // Real seconds since the program started.
    static double RealTime() { return clock_.real; }
    // The millisecond (0..999) of the wall clock. Headless runs derive it from RealTime, so a
    // seeded run is reproducible.
    static int WallClockMillisecond();
    // Frames completed since the program started.
    static long FrameCount() { return clock_.frames; }

    static float TimeScale() { return clock_.scale; }
    static void SetTimeScale(float scale);
    // While paused, game time stands still whatever the time scale (a settings panel open).
    static bool Paused() { return clock_.paused; }
    static void SetPaused(bool paused);

    // Called by the engine at the start of each frame with the real seconds elapsed.
    static void Advance(double realSeconds);
    // Headless runs use the virtual clock for the wall-clock millisecond.
    static void SetVirtualWallClock(bool virtualClock);
    static void Reset();

private:
    // Read inline: every step of every frame asks the clocks.
    static inline FrameClocks clock_;
};

}  // namespace dm
