#pragma once
// A short buzz of the device on what the player should feel (a hit taken, a refused play):
// where the device has one (a phone's browser) and while the player's setting allows it.
namespace dm {

class Vibration {
public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Whether this device can vibrate at all (the setting is offered only there).
    static bool Available();
    static void Play(int milliseconds);

private:
    static inline bool enabled_ = true;
};

}  // namespace dm
