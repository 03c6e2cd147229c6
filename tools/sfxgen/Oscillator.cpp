/*
 * Keeps a phase measured in cycles and turns it into one waveform sample per call. The waveform
 * methods share that phase, so each call moves it on one sample.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace sfx {
namespace {

double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(int rate, double phase) : _phase(phase), _invRate(1.0 / rate) {}

double Oscillator::Step(double hz) {
  const double current = _phase;
  _phase += hz * _invRate;
  _phase -= std::floor(_phase);
  return current;
}

float Oscillator::Sine(double hz) { return float(std::sin(2.0 * std::numbers::pi * Step(hz))); }

float Oscillator::Saw(double hz) {
  const double dt = hz * _invRate;
  const double t = Step(hz);
  return float(2.0 * t - 1.0 - PolyBlep(t, dt));
}

float Oscillator::Square(double hz, double pulseWidth) {
  const double dt = hz * _invRate;
  const double t = Step(hz);
  double v = t < pulseWidth ? 1.0 : -1.0;
  v += PolyBlep(t, dt);
  // Shifts the phase so the falling edge at pulseWidth lands on the wrap PolyBlep expects.
  double t2 = t + 1.0 - pulseWidth;
  t2 -= std::floor(t2);
  v -= PolyBlep(t2, dt);
  return float(v);
}

float Oscillator::Triangle(double hz) {
  const double t = Step(hz);
  return float(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

}  // namespace sfx
