/*
 * Computes envelope levels as pure functions of time since the note began, so callers can evaluate
 * any sample on its own. Times outside the note give 0.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

float Held(float t, float attack, float decay, float sustain) {
  if (t < attack) return t / attack;
  const float u = std::min((t - attack) / std::max(decay, 1e-4f), 1.0f);
  return sustain + (1.0f - sustain) * (1.0f - u) * (1.0f - u);
}

}  // namespace

float Adsr(float t, float gate, float attack, float decay, float sustain, float release) {
  if (t < 0.0f) return 0.0f;
  if (t < gate) return Held(t, attack, decay, sustain);
  const float u = (t - gate) / std::max(release, 1e-4f);
  if (u >= 1.0f) return 0.0f;
  const float tail = 1.0f - u;
  // Releases from the level actually reached at the gate, so a note let go during its attack does
  // not jump.
  return Held(gate, attack, decay, sustain) * tail * tail * tail;
}

float Strike(float t, float attack, float decayTime, float length) {
  if (t < 0.0f || t >= length) return 0.0f;
  const float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
  // The exponential alone never reaches zero; this factor brings it there at `length`.
  const float end = 1.0f - t / length;
  return rise * std::exp(-t / decayTime) * std::sqrt(end);
}

float Swell(float t, float length, float peakAt) {
  if (t <= 0.0f || t >= length) return 0.0f;
  const float u = t / length;
  const float v = u < peakAt ? u / peakAt : (1.0f - u) / (1.0f - peakAt);
  return v * v * (3.0f - 2.0f * v);
}

}  // namespace sfx
