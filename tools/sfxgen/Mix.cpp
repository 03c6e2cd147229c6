/*
 * Provides the buffer arithmetic shared by effects and music: converting seconds to samples,
 * adding parts together, setting levels, fading and trimming ends, reading note names and halving
 * the sample rate. Apart from HalfRate and Silence, the buffer functions change their argument in
 * place.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sfx {

Buffer Silence(float seconds, int rate) { return Buffer(SampleAt(seconds, rate), 0.0f); }

size_t SampleAt(float seconds, int rate) { return size_t(std::lround(seconds * rate)); }

void MixInto(Buffer& out, const Buffer& part, size_t offset, float gain) {
  if (out.size() < offset + part.size()) out.resize(offset + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) out[offset + i] += part[i] * gain;
}

void MixIntoLoop(Buffer& loop, const Buffer& part, size_t offset, float gain) {
  // The modulo wraps a part as often as needed, even one longer than the loop. The loop must
  // already have its final length, above zero.
  for (size_t i = 0; i < part.size(); ++i) loop[(offset + i) % loop.size()] += part[i] * gain;
}

void Normalize(Buffer& b, float peak) {
  float max = 0.0f;
  for (float s : b) max = std::max(max, std::abs(s));
  // A silent or empty buffer stays as it is; scaling it would divide by zero.
  if (max <= 0.0f) return;
  for (float& s : b) s *= peak / max;
}

void FadeEnds(Buffer& b, float inSeconds, float outSeconds, int rate) {
  // Clamped so that a fade longer than the buffer just spans all of it.
  const size_t in = std::min(b.size(), SampleAt(inSeconds, rate));
  const size_t out = std::min(b.size(), SampleAt(outSeconds, rate));
  for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
}

void TrimTail(Buffer& b, float threshold, int rate) {
  size_t end = b.size();
  while (end > 0 && std::abs(b[end - 1]) < threshold) --end;
  // Keeps 20 ms beyond the last loud sample, which is the stretch the fade then covers.
  b.resize(std::min(b.size(), end + SampleAt(0.02f, rate)));
  FadeEnds(b, 0.0f, 0.02f, rate);
}

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

int Note(const char* name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const std::string s(name);
  if (s.empty() || s[0] < 'A' || s[0] > 'G') throw std::invalid_argument("bad note " + s);
  int semitone = kSemitones[s[0] - 'A'];
  size_t i = 1;
  if (i < s.size() && s[i] == '#') ++semitone, ++i;
  else if (i < s.size() && s[i] == 'b') --semitone, ++i;
  const int octave = std::stoi(s.substr(i));
  // C4 gives 12 × 5 + 0 = 60. Flats may cross the octave: Cb4 gives 59, the same as B3.
  return 12 * (octave + 1) + semitone;
}


Buffer HalfRate(const Buffer& b, bool loop) {
  // Windowed-sinc (Blackman) low-pass just under the new Nyquist frequency.
  constexpr int kHalf = 32;
  float taps[2 * kHalf + 1];
  // At 44100 Hz this is about 9.9 kHz, leaving room for the filter's slope below the new limit of
  // 11025 Hz.
  const float cutoff = 0.45f * 0.5f;  // cycles per input sample
  float sum = 0.0f;
  for (int k = -kHalf; k <= kHalf; ++k) {
    const float x = 2.0f * 3.14159265f * cutoff * float(k);
    const float sinc = k == 0 ? 1.0f : std::sin(x) / x;
    const float window = 0.42f + 0.5f * std::cos(3.14159265f * k / kHalf) + 0.08f * std::cos(2.0f * 3.14159265f * k / kHalf);
    taps[k + kHalf] = sinc * window;
    sum += taps[k + kHalf];
  }
  const long n = long(b.size());
  Buffer out(size_t(n / 2));
  for (long i = 0; i < long(out.size()); ++i) {
    float acc = 0.0f;
    for (int k = -kHalf; k <= kHalf; ++k) {
      long j = 2 * i + k;
      // The remainder of a negative index is negative, so n is added and the remainder taken
      // again: with n = 1000, -32 becomes 968.
      if (loop) j = ((j % n) + n) % n;
      else if (j < 0 || j >= n) continue;
      acc += b[size_t(j)] * taps[k + kHalf];
    }
    // Dividing by the sum of the taps keeps steady levels unchanged.
    out[size_t(i)] = acc / sum;
  }
  return out;
}

void SoftLimit(Buffer& b, float drive, float peak) {
  // Starting from a peak of 1 makes `drive` mean the same for quiet and loud mixes.
  Normalize(b, 1.0f);
  for (float& s : b) s = std::tanh(drive * s);
  Normalize(b, peak);
}

}  // namespace sfx
