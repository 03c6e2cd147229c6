#pragma once

namespace sfx {

// Amplitude of a note held for `gate` seconds, `t` seconds after it started: linear attack,
// curved decay to the sustain level, and a release that lands exactly on 0 after `release`.
float Adsr(float t, float gate, float attack, float decay, float sustain, float release);

// Exponential decay with a short linear attack, ending smoothly at `length`.
float Strike(float t, float attack, float decayTime, float length);

// 0 -> 1 -> 0 bell curve over [0, length], peaking at `peakAt` (0..1 of the length).
float Swell(float t, float length, float peakAt);

}  // namespace sfx
