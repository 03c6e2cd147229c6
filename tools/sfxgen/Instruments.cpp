/*
 * Renders single notes as fresh buffers, sample by sample: oscillators or filtered noise make the
 * raw tone, an envelope shapes it and velocity scales it. Oscillators and filters are local to a
 * call and carry their state from sample to sample, so each one is stepped exactly once per
 * sample, and a second voice needs its own object. Held instruments take their length from the
 * gate plus a release, while most drums have a fixed length. Noise and random starts come from the
 * caller's Rng, so the order in which notes are rendered affects their sound.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Oscillator.h"
#include "Svf.h"

namespace sfx {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Frequency ratio for an offset in cents, 1200 to the octave: Cents(8) is about 1.0046.
float Cents(float c) { return std::pow(2.0f, c / 1200.0f); }
float Time(size_t i) { return float(i) / kRate; }

// Common voice behind Pad and Strings, which differ only in attack, release, cutoff and vibrato
// depth. A gate shorter than the attack releases the note before it reaches full level.
Buffer Detuned(const NoteParams& n, Rng& rng, float attack, float release, float cutoff,
               float vibrato) {
  Buffer out = Silence(n.gate + release);
  Oscillator a(kRate, rng.Unit()), b(kRate, rng.Unit()), c(kRate, rng.Unit()), sub(kRate);
  Svf filter(kRate);
  const float lfoPhase = rng.Unit() * kTwoPi;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Vibrato deepens over the first 0.6 s. A depth of 0, as Pad passes, keeps the factor at
    // exactly 1.
    const float vib = 1.0f + vibrato * std::sin(kTwoPi * 5.2f * t) * std::min(t / 0.6f, 1.0f);
    const float hz = n.hz * vib;
    const float osc = a.Saw(hz * Cents(-9)) + b.Saw(hz * Cents(8)) + c.Saw(hz * Cents(1)) * 0.7f +
                      sub.Sine(hz * 0.5f) * 0.6f;
    // Sweeps the cutoff by 35% either way about every 4.3 s. The random phase keeps the notes of a
    // chord from breathing in step.
    const float breath = 1.0f + 0.35f * std::sin(kTwoPi * 0.23f * t + lfoPhase);
    const float env = Adsr(t, n.gate, attack, 0.6f, 0.8f, release);
    // Velocity acts twice: it scales loudness and opens the filter, with a factor of 0.9 at
    // velocity 0.5 and 1.2 at full velocity.
    out[i] = filter.Low(osc, cutoff * breath * (0.6f + 0.6f * n.velocity), 0.8f) * env * 0.2f * n.velocity;
  }
  return out;
}

}  // namespace

Buffer Pad(const NoteParams& n, Rng& rng) { return Detuned(n, rng, 0.9f, 1.6f, 1100.0f, 0.0f); }

Buffer Strings(const NoteParams& n, Rng& rng) { return Detuned(n, rng, 0.25f, 0.6f, 2600.0f, 0.004f); }

// The output buffer serves as its own delay line. A burst of noise fills a little over one period,
// then every later sample is the damped average of two neighbours one period back. Frequency must
// be above zero.
Buffer Pluck(const NoteParams& n, Rng& rng) {
  const float ring = 1.6f;
  Buffer out = Silence(n.gate + ring);
  // The loop delay is one period minus the half sample the averaging filter adds.
  const float delay = kRate / n.hz - 0.5f;
  // One more than the rounded-up delay, so the first read at pos - 1 stays inside the buffer. At
  // 440 Hz the delay is about 99.73 and the seed 101, so that read is at about 0.27.
  const size_t seed = size_t(std::ceil(delay)) + 1;
  float low = 0.0f;
  const float brightness = 0.25f + 0.6f * n.velocity;
  for (size_t i = 0; i < std::min(seed, out.size()); ++i) {
    // Smooths the noise with a one-pole low-pass; harder notes follow it more closely and start
    // brighter.
    low += brightness * (rng.Bipolar() - low);
    out[i] = low;
  }
  // Applied once per trip round the loop. A note makes 2.2 × hz trips in 2.2 s, so this factor
  // alone brings any pitch down to a thousandth in that time.
  const float decay = std::pow(0.001f, 1.0f / (2.2f * n.hz));
  // Interpolates between two samples because the delay is rarely whole; rounding it would put high
  // notes out of tune. Both samples must already be written.
  auto at = [&](float pos) {
    const size_t i0 = size_t(pos);
    const float f = pos - float(i0);
    return out[i0] * (1.0f - f) + out[i0 + 1] * f;
  };
  for (size_t i = seed; i < out.size(); ++i) {
    const float pos = float(i) - delay;
    // Averaging neighbours weakens high frequencies on every pass, so the tone darkens as it
    // rings.
    out[i] = decay * 0.5f * (at(pos) + at(pos - 1.0f));
  }
  // Body filter and damping run in a second pass, so they colour the result without feeding back
  // into the string loop.
  Svf body(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // After the gate this falls in a straight line to 0 at the end of the buffer; squaring it
    // below softens the approach.
    const float damp = t < n.gate ? 1.0f : std::max(0.0f, 1.0f - (t - n.gate) / ring);
    out[i] = body.Low(out[i], 5000.0f, 0.7f) * damp * damp * 0.5f * n.velocity;
  }
  return out;
}

Buffer Bass(const NoteParams& n, Rng& rng) {
  const float release = 0.08f;
  Buffer out = Silence(n.gate + release);
  Oscillator saw(kRate, rng.Unit()), sub(kRate);
  Svf filter(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Each note opens bright and closes towards 180 Hz. At velocity 0.8 the cutoff starts at 1460
    // Hz.
    const float cutoff = 180.0f + 1600.0f * n.velocity * std::exp(-t / 0.09f);
    const float osc = saw.Saw(n.hz) * 0.7f + sub.Square(n.hz * 0.5f) * 0.4f;
    out[i] = filter.Low(osc, cutoff, 1.3f) * Adsr(t, n.gate, 0.004f, 0.2f, 0.75f, release) * 0.45f * n.velocity;
  }
  return out;
}

// Draws nothing from the generator, so these notes leave the noise of later ones unchanged.
Buffer SoftBass(const NoteParams& n, Rng&) {
  const float release = 0.4f;
  Buffer out = Silence(n.gate + release);
  Oscillator fundamental(kRate), second(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float osc = fundamental.Sine(n.hz) + 0.25f * second.Sine(n.hz * 2.0f);
    out[i] = osc * Adsr(t, n.gate, 0.03f, 0.5f, 0.7f, release) * 0.4f * n.velocity;
  }
  return out;
}

Buffer Flute(const NoteParams& n, Rng& rng) {
  const float release = 0.25f;
  Buffer out = Silence(n.gate + release);
  Oscillator tri(kRate), sine(kRate);
  Svf breath(kRate), tone(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // No vibrato for the first 0.25 s, then it grows to its full 0.6% by 0.65 s.
    const float depth = 0.006f * std::clamp((t - 0.25f) / 0.4f, 0.0f, 1.0f);
    const float hz = n.hz * (1.0f + depth * std::sin(kTwoPi * 5.0f * t));
    const float env = Adsr(t, n.gate, 0.07f, 0.3f, 0.85f, release);
    // Noise centred an octave above the note, three times stronger at the onset than once the tone
    // has settled.
    const float air = breath.Band(rng.Bipolar(), n.hz * 2.0f, 2.0f) * (0.25f + 0.5f * std::exp(-t / 0.08f));
    const float osc = tri.Triangle(hz) * 0.6f + sine.Sine(hz) * 0.5f + air;
    out[i] = tone.Low(osc, 3500.0f, 0.7f) * env * 0.35f * n.velocity;
  }
  return out;
}

Buffer Brass(const NoteParams& n, Rng& rng) {
  const float release = 0.25f;
  Buffer out = Silence(n.gate + release);
  Oscillator a(kRate, rng.Unit()), b(kRate, rng.Unit()), c(kRate, rng.Unit());
  Svf filter(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Players start a touch flat and lip up to the note.
    const float scoop = Cents(-35.0f * std::exp(-t / 0.03f));
    const float hz = n.hz * scoop * (1.0f + 0.003f * std::sin(kTwoPi * 5.5f * t) * std::min(t / 0.5f, 1.0f));
    const float osc = a.Saw(hz * Cents(-6)) + b.Saw(hz * Cents(6)) + c.Saw(hz) * 0.6f;
    const float env = Adsr(t, n.gate, 0.035f, 0.35f, 0.75f, release);
    // Rises over 60 ms, then sinks back towards 0.65, so the brightness peaks just after the
    // attack.
    const float swell = std::min(t / 0.06f, 1.0f) * (0.65f + 0.35f * std::exp(-t / 0.25f));
    // Multiplying by the envelope as well closes the filter during the release, down to 250 Hz, so
    // the tone dulls as it fades.
    const float cutoff = 250.0f + (1200.0f + 3200.0f * n.velocity) * swell * env;
    out[i] = filter.Low(osc, cutoff, 0.9f) * env * 0.22f * n.velocity;
  }
  return out;
}

Buffer Bell(const NoteParams& n, Rng&) {
  // Short gates still ring for 2 s; only gates above 0.2 s lengthen the note.
  const float length = std::max(n.gate, 0.2f) + 1.8f;
  Buffer out = Silence(length);
  Oscillator modulator(kRate), partial(kRate);
  // Kept in cycles and in double precision. Wrapping it into 0..1 on each step keeps the sine's
  // argument small, so rounding does not build up over a long ring.
  double carrierPhase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Phase modulation at an inharmonic ratio; the index falls so the strike is bright and the ring pure.
    const float index = 1.3f * std::exp(-t / 0.15f) + 0.15f;
    const float mod = modulator.Sine(n.hz * 3.5f) * index;
    const float c = std::sin(kTwoPi * float(carrierPhase) + mod);
    carrierPhase += double(n.hz) / kRate;
    carrierPhase -= std::floor(carrierPhase);
    const float shimmer = partial.Sine(n.hz * 2.76f) * 0.25f * std::exp(-t / 0.35f);
    out[i] = (c + shimmer) * Strike(t, 0.002f, 0.55f, length) * 0.35f * n.velocity;
  }
  return out;
}

Buffer Kick(const NoteParams& n, Rng& rng) {
  const float length = 0.45f;
  Buffer out = Silence(length);
  Oscillator body(kRate);
  Svf click(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // The pitch drops from 165 Hz towards 45 Hz with a 35 ms time constant, which gives the thump
    // its punch.
    const float hz = 45.0f + 120.0f * std::exp(-t / 0.035f);
    const float thump = body.Sine(hz) * Strike(t, 0.001f, 0.16f, length);
    const float tick = click.High(rng.Bipolar(), 3000.0f, 0.7f) * std::exp(-t / 0.004f) * 0.4f;
    // Velocity is applied after the saturation, so soft and hard kicks differ in level but not in
    // shape.
    out[i] = std::tanh(1.6f * (thump + tick)) * 0.8f * n.velocity;
  }
  return out;
}

Buffer Snare(const NoteParams& n, Rng& rng) {
  const float length = 0.3f;
  Buffer out = Silence(length);
  Oscillator drum(kRate), overtone(kRate);
  Svf wires(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float tone = (drum.Triangle(190.0f) + 0.5f * overtone.Sine(330.0f)) * Strike(t, 0.001f, 0.05f, length);
    const float noise = wires.Band(rng.Bipolar(), 3200.0f, 0.6f) * Strike(t, 0.001f, 0.08f, length);
    out[i] = (0.5f * tone + 0.9f * noise) * 0.7f * n.velocity;
  }
  return out;
}

Buffer HiHat(const NoteParams& n, Rng& rng) {
  // The gate only chooses between closed and open: the note lasts 0.175 s or 0.9 s, whatever the
  // exact value.
  const float decay = n.gate > 0.1f ? 0.18f : 0.035f;
  const float length = decay * 5.0f;
  Buffer out = Silence(length);
  Svf high(kRate), band(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float metal = band.Band(high.High(rng.Bipolar(), 7000.0f, 0.7f), 10000.0f, 1.2f);
    out[i] = metal * Strike(t, 0.0005f, decay, length) * 0.6f * n.velocity;
  }
  return out;
}

Buffer Shaker(const NoteParams& n, Rng& rng) {
  const float length = 0.12f;
  Buffer out = Silence(length);
  Svf band(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Peaks 30 ms in; it is squared below to make the burst narrower.
    const float env = Swell(t, length, 0.25f);
    out[i] = band.Band(rng.Bipolar(), 6000.0f, 1.0f) * env * env * 0.35f * n.velocity;
  }
  return out;
}

Buffer Tom(const NoteParams& n, Rng& rng) {
  const float length = 0.5f;
  Buffer out = Silence(length);
  Oscillator body(kRate);
  Svf skin(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Starts half as high again and settles within a fraction of a second: a 75 Hz tom begins at
    // 112.5 Hz.
    const float hz = n.hz * (1.0f + 0.5f * std::exp(-t / 0.05f));
    const float hit = skin.Low(rng.Bipolar(), 1500.0f, 0.7f) * std::exp(-t / 0.01f) * 0.5f;
    out[i] = (body.Sine(hz) * Strike(t, 0.001f, 0.14f, length) + hit) * 0.7f * n.velocity;
  }
  return out;
}

Buffer Timpani(const NoteParams& n, Rng& rng) {
  const float length = 1.6f;
  Buffer out = Silence(length);
  Oscillator p1(kRate), p2(kRate), p3(kRate);
  Svf mallet(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float hz = n.hz * (1.0f + 0.03f * std::exp(-t / 0.1f));
    // The upper two partials are not whole multiples of the first and fade sooner, leaving a
    // single low tone to ring.
    const float tone = p1.Sine(hz) + 0.5f * p2.Sine(hz * 1.504f) * std::exp(-t / 0.3f) +
                       0.3f * p3.Sine(hz * 1.742f) * std::exp(-t / 0.2f);
    const float hit = mallet.Low(rng.Bipolar(), 900.0f, 0.8f) * std::exp(-t / 0.02f);
    out[i] = (tone * Strike(t, 0.002f, 0.45f, length) + hit * 0.6f) * 0.55f * n.velocity;
  }
  return out;
}

Buffer Gong(const NoteParams& n, Rng& rng) {
  const float length = std::max(n.gate, 3.5f);
  Buffer out = Silence(length);
  // Inharmonic partials spread over five octaves; higher ones are weaker, die sooner and bloom
  // a little after the strike, as on a real gong. Each has a slightly detuned twin so it beats.
  constexpr int kPartials = 16;
  struct Partial {
    float hz, level, decay, bloom;
  };
  std::vector<Partial> partials;
  float ratio = 1.0f;
  for (int k = 0; k < kPartials; ++k) {
    // The first partial has level 1 and a 2.4 s decay; the sixteenth has level 0.16, a decay of
    // about 0.5 s and takes 0.385 s to bloom.
    partials.push_back({n.hz * ratio, 1.0f / (1.0f + 0.35f * k), 2.4f / (1.0f + 0.25f * k), 0.01f + 0.025f * k});
    // Each step is a random ratio between 1.17 and 1.29, so the partial spacing depends on the
    // generator's state when the gong is struck.
    ratio *= 1.17f + 0.12f * rng.Unit();
  }
  std::vector<Oscillator> osc;
  for (int k = 0; k < 2 * kPartials; ++k) osc.emplace_back(kRate, rng.Unit());
  Svf mallet(kRate), wash(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    float sum = 0.0f;
    for (int k = 0; k < kPartials; ++k) {
      const Partial& p = partials[size_t(k)];
      // The twins drift in and out of phase at 0.25% of the partial's frequency, roughly once in
      // four seconds at 98 Hz and faster higher up.
      const float pair = osc[size_t(2 * k)].Sine(p.hz) + osc[size_t(2 * k + 1)].Sine(p.hz * 1.0025f);
      sum += pair * p.level * std::min(t / p.bloom, 1.0f) * std::exp(-t / p.decay);
    }
    const float hit = mallet.Low(rng.Bipolar(), 700.0f, 0.7f) * std::exp(-t / 0.03f);
    const float shimmer = wash.Band(rng.Bipolar(), 2500.0f, 1.5f) * Swell(t, 1.6f, 0.25f) * 0.2f;
    // The partials already carry their own decays, so the huge decay time switches that part of
    // Strike off and leaves just its attack and closing fade.
    out[i] = (sum * 0.14f + hit * 0.3f + shimmer) * Strike(t, 0.004f, 1e9f, length) * n.velocity;
  }
  return out;
}

Buffer Cymbal(const NoteParams& n, Rng& rng) {
  const float length = std::max(n.gate, 1.5f);
  Buffer out = Silence(length);
  Svf high(kRate), band(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float noise = high.High(rng.Bipolar(), 4500.0f, 0.7f);
    // The band's centre slides from 10 kHz down towards 8 kHz, so the crash darkens as it rings.
    const float sizzle = band.Band(noise, 8000.0f + 2000.0f * std::exp(-t / 0.3f), 0.8f);
    out[i] = (noise * 0.3f + sizzle) * Strike(t, 0.002f, length * 0.35f, length) * 0.35f * n.velocity;
  }
  return out;
}

Buffer Whoosh(float seconds, float fromHz, float toHz, float peakAt, float q, Rng& rng) {
  Buffer out = Silence(seconds);
  Svf band(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = float(i) / float(out.size());
    // Sweeps by equal ratios, so pitch rises evenly to the ear: 300 to 4500 Hz passes about 1162
    // Hz halfway. Both ends must be above zero.
    const float hz = fromHz * std::pow(toHz / fromHz, u);
    const float env = Swell(Time(i), seconds, peakAt);
    out[i] = band.Band(rng.Bipolar(), hz, q) * env;
  }
  return out;
}

}  // namespace sfx
