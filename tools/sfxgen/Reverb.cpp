/*
 * Adds room and echo tails to a signal in place, using circular delay lines that are read before
 * they are overwritten. Nothing is appended, so a tail still ringing at the last sample is cut
 * off.
 */
#include "Reverb.h"

#include "Svf.h"

namespace sfx {
namespace {

constexpr int kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTunings[] = {556, 441, 341, 225};
constexpr float kInputGain = 0.015f;

// The extra sample keeps a line from being empty, which the modulo in Process relies on; 1116 at
// 22050 Hz gives 559.
size_t Scaled(int samplesAt44k, int rate) { return size_t(samplesAt44k * (rate / 44100.0)) + 1; }

}  // namespace

Reverb::Reverb(int rate, float roomSize, float damping)
    : _feedback(0.7f + 0.28f * roomSize), _damping(damping * 0.4f) {
  for (int tuning : kCombTunings) _combs.push_back({std::vector<float>(Scaled(tuning, rate)), 0, 0.0f});
  for (int tuning : kAllpassTunings) _allpasses.push_back({std::vector<float>(Scaled(tuning, rate)), 0});
}

float Reverb::Process(float x) {
  const float in = x * kInputGain;
  float out = 0.0f;
  for (Comb& c : _combs) {
    const float y = c.buffer[c.index];
    c.store = y * (1.0f - _damping) + c.store * _damping;
    c.buffer[c.index] = in + c.store * _feedback;
    c.index = (c.index + 1) % c.buffer.size();
    out += y;
  }
  for (Allpass& a : _allpasses) {
    const float delayed = a.buffer[a.index];
    a.buffer[a.index] = out + delayed * 0.5f;
    a.index = (a.index + 1) % a.buffer.size();
    out = delayed - out;
  }
  return out;
}

void AddReverb(std::vector<float>& signal, int rate, float roomSize, float damping, float wet) {
  Reverb room(rate, roomSize, damping);
  for (float& s : signal) s += wet * room.Process(s);
}

void AddEcho(std::vector<float>& signal, int rate, float delaySeconds, float feedback, float wet) {
  // Must come to at least one sample, because the index wraps modulo this length.
  const size_t delay = size_t(delaySeconds * rate);
  std::vector<float> line(delay, 0.0f);
  Svf tone(rate);
  size_t index = 0;
  for (float& s : signal) {
    const float echoed = line[index];
    // Filtering inside the loop makes each repeat pass the low-pass once more.
    line[index] = s + tone.Low(echoed, 2500.0f, 0.7f) * feedback;
    index = (index + 1) % delay;
    s += wet * echoed;
  }
}

}  // namespace sfx
