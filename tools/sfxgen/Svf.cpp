/*
 * Solves one filter step per sample, giving low, band and high outputs together from two stored
 * integrator states.
 */
#include "Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

Svf::Out Svf::Process(float x, float cutoffHz, float q) {
  // The tangent blows up at half the sample rate, so the cutoff stops at 0.45 of it.
  const float fc = std::clamp(cutoffHz, 10.0f, _rate * 0.45f);
  const float g = std::tan(std::numbers::pi_v<float> * fc / _rate);
  const float k = 1.0f / std::max(q, 0.05f);
  const float a1 = 1.0f / (1.0f + g * (g + k));
  const float a2 = g * a1;
  const float a3 = g * a2;
  const float v3 = x - _ic2;
  const float v1 = a1 * _ic1 + a2 * v3;
  const float v2 = _ic2 + a2 * _ic1 + a3 * v3;
  _ic1 = 2.0f * v1 - _ic1;
  _ic2 = 2.0f * v2 - _ic2;
  return {v2, v1, x - k * v1 - v2};
}

}  // namespace sfx
