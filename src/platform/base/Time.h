#pragma once
// Clocks of the frame loop. Every value is the same for every call within one frame.

namespace dm {

class Time {
public:
    // Duration of this frame in game seconds (scaled by TimeScale).
    static float DeltaTime();
    // Duration of this frame in real seconds, unaffected by TimeScale.
    static float UnscaledDeltaTime();
    // Game seconds since the program started (scaled).
    static double GameTime();
    // Real seconds since the program started.
    static double RealTime();
    // The millisecond (0..999) of the wall clock. Headless runs derive it from RealTime, so a
    // seeded run is reproducible.
    static int WallClockMillisecond();
    // Frames completed since the program started.
    static long FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    // While paused, game time stands still whatever the time scale (a settings panel open).
    static bool Paused();
    static void SetPaused(bool paused);

    // Called by the engine at the start of each frame with the real seconds elapsed.
    static void Advance(double realSeconds);
    // Headless runs use the virtual clock for the wall-clock millisecond.
    static void SetVirtualWallClock(bool virtualClock);
    static void Reset();
};

}  // namespace dm
