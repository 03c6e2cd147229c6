#pragma once
// The player's reduced motion: shakes, flying numbers and other movements that only show are
// shortened or shown still. What the game does and when stays the same; only what moves on
// the screen changes.
namespace dm {

class Motion {
public:
    static bool Reduced() { return reduced_; }
    static void SetReduced(bool reduced) { reduced_ = reduced; }

private:
    static inline bool reduced_ = false;
};

}  // namespace dm
