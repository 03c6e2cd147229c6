#pragma once

namespace sfx {

// Phase-accumulating oscillator; the frequency may change on every sample (sweeps, vibrato).
// Saw and square are band-limited with polyBLEP so high notes do not alias into noise.
class Oscillator {
 public:
  explicit Oscillator(int rate, double phase = 0.0);

  float Sine(double hz);
  float Saw(double hz);
  float Square(double hz, double pulseWidth = 0.5);
  float Triangle(double hz);

 private:
  double Step(double hz);

  double _phase;
  double _invRate;
};

}  // namespace sfx
