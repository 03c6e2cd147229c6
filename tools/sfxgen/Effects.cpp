/*
 * Builds one-shot effects by rendering instrument notes and whooshes into separate buffers, then
 * adding them at sample offsets into one output that grows as parts land. The finished mix goes
 * through Finish, which adds reverb, trims the tail, fades the ends and sets the peak. Every
 * effect creates its own Rng from a fixed seed, so its noise does not depend on which effects were
 * rendered earlier. Within an effect the parts draw from that one generator in turn, so adding or
 * reordering a noisy part changes the noise of the parts after it.
 */
#include "Effects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Envelope.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "Svf.h"

namespace sfx {
namespace {

constexpr float kPeak = 0.89f;  // -1 dBFS

// Turns a note name into a frequency; a malformed name throws from Note.
NoteParams At(const char* note, float gate, float velocity) { return {MidiToHz(float(Note(note))), gate, velocity}; }
// Takes the frequency directly. Kick, Snare, HiHat and Cymbal ignore hz, so callers pass 0 for
// them.
NoteParams AtHz(float hz, float gate, float velocity) { return {hz, gate, velocity}; }

// Adds room and finishes a one-shot: reverb over a padded copy, trimmed tail, normalised peak.
Buffer Finish(Buffer b, float roomSize, float damping, float wet) {
  // 66150 extra samples of silence give the reverb room to ring on after the dry sound ends.
  b.resize(b.size() + SampleAt(1.5f), 0.0f);
  AddReverb(b, kRate, roomSize, damping, wet);
  // Bringing the peak to 1 first makes the trim threshold relative: 0.002 is then about 54 dB
  // below the peak, however loud the mix was.
  Normalize(b, 1.0f);
  TrimTail(b, 0.002f);
  FadeEnds(b, 0.002f, 0.03f);
  // Runs last because the fades can lower the loudest sample, for instance when it sits in the
  // first 2 ms.
  Normalize(b, kPeak);
  return b;
}

// Detuned saws gliding down by `semitones` over the buffer, behind a closing low-pass.
Buffer FallingDrone(const std::vector<float>& hzs, float seconds, float semitones, float fromCutoff,
                    float toCutoff, Rng& rng) {
  Buffer out = Silence(seconds);
  std::vector<Oscillator> osc;
  // Two oscillators per pitch, stored side by side: 2k is tuned slightly flat and 2k + 1 slightly
  // sharp.
  for (size_t k = 0; k < 2 * hzs.size(); ++k) osc.emplace_back(kRate, rng.Unit());
  Svf filter(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = float(i) / float(out.size());
    // Squaring u makes the fall start slowly and speed up. With 1.5 semitones the pitch is down
    // only 0.375 at the halfway point.
    const float bend = std::pow(2.0f, -semitones * u * u / 12.0f);
    float sum = 0.0f;
    for (size_t k = 0; k < hzs.size(); ++k)
      sum += osc[2 * k].Saw(hzs[k] * bend * 0.997f) + osc[2 * k + 1].Saw(hzs[k] * bend * 1.004f);
    // Moves by equal ratios, not equal steps: from 2400 to 250 Hz the midpoint is about 775 Hz.
    // Both cutoffs must be above zero.
    const float cutoff = fromCutoff * std::pow(toCutoff / fromCutoff, u);
    // Gate and release are 60% and 40% of the length, so the envelope reaches zero just as the
    // buffer ends.
    out[i] = filter.Low(sum, cutoff, 1.1f) * Adsr(float(i) / kRate, seconds * 0.6f, 0.01f, 0.3f, 0.7f, seconds * 0.4f);
  }
  return out;
}

}  // namespace

Buffer MakeFight() {
  Rng rng(11);
  Buffer out;
  // The moment everything aims at. The whoosh below lasts 0.7 s and peaks at 90% of that, 0.63 s,
  // practically on the hit.
  const float hit = 0.62f;
  MixInto(out, Whoosh(hit + 0.08f, 300.0f, 4500.0f, 0.9f, 1.3f, rng), 0, 0.9f);
  // A snare roll that swells into the hit.
  for (float t = 0.25f; t < hit - 0.02f; t += 0.045f) {
    // Rises from 0.15 on the first stroke to about 0.66 on the last, at 0.565 s, leaving a short
    // gap before the hit.
    const float v = 0.15f + 0.6f * (t - 0.25f) / (hit - 0.25f);
    MixInto(out, Snare(AtHz(0, 0, v), rng), SampleAt(t));
  }
  const size_t at = SampleAt(hit);
  MixInto(out, Kick(AtHz(0, 0, 1.0f), rng), at);
  MixInto(out, Timpani(At("D2", 0, 1.0f), rng), at, 1.2f);
  MixInto(out, Cymbal(AtHz(0, 1.8f, 0.8f), rng), at);
  for (const char* n : {"D2", "D3", "F3", "A3", "D4"}) MixInto(out, Brass(At(n, 0.8f, 1.0f), rng), at, 0.9f);
  return Finish(out, 0.75f, 0.4f, 0.4f);
}

// Bell rings for at least 2 s, so a decay with a 0.12 s time constant is laid over the mix; after
// half a second under 2% is left. It comes before Finish so that the reverb is fed the shortened
// chime.
Buffer MakeSelect() {
  Rng rng(12);
  Buffer out;
  MixInto(out, HiHat(AtHz(0, 0, 0.5f), rng), 0);
  MixInto(out, Bell(At("B5", 0.05f, 0.7f), rng), SampleAt(0.005f));
  MixInto(out, Bell(At("E6", 0.05f, 0.55f), rng), SampleAt(0.065f));
  // A chime, not a bell toll: close it within half a second.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::exp(-float(i) / kRate / 0.12f);
  return Finish(out, 0.3f, 0.5f, 0.25f);
}

Buffer MakeWin() {
  Rng rng(13);
  Buffer out;
  // Nine strokes 50 ms apart; the time doubles as the crescendo, taking velocity from 0.2 to 0.6.
  for (float t = 0.0f; t < 0.42f; t += 0.05f) MixInto(out, Timpani(At("G2", 0, 0.2f + t), rng), SampleAt(t));
  const float pickup[] = {0.0f, 0.15f, 0.3f};
  const char* pickupNotes[] = {"G4", "C5", "E5"};
  for (int i = 0; i < 3; ++i) MixInto(out, Brass(At(pickupNotes[i], 0.11f, 0.85f), rng), SampleAt(pickup[i]));
  // Continues the 0.15 s spacing of the pickup notes, so the held chord lands where a fourth note
  // would.
  const size_t at = SampleAt(0.45f);
  MixInto(out, Brass(At("G5", 1.4f, 1.0f), rng), at, 1.1f);
  for (const char* n : {"C3", "C4", "E4", "G4"}) MixInto(out, Brass(At(n, 1.4f, 0.8f), rng), at, 0.7f);
  MixInto(out, Timpani(At("C3", 0, 1.0f), rng), at, 1.2f);
  MixInto(out, Cymbal(AtHz(0, 2.2f, 0.7f), rng), at);
  const char* sparkle[] = {"C6", "E6", "G6", "C7", "E7"};
  for (int i = 0; i < 5; ++i) MixInto(out, Bell(At(sparkle[i], 0.1f, 0.35f), rng), SampleAt(1.25f + 0.07f * i));
  return Finish(out, 0.8f, 0.35f, 0.35f);
}

Buffer MakeNoMana() {
  Rng rng(14);
  Buffer out = Silence(0.5f);
  // Both buzzes share these oscillators and the filter, whose state runs on through the gap
  // between them.
  Oscillator a(kRate), b(kRate);
  Svf filter(kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    // "Uh-uh": a short buzz, then a longer one sagging in pitch.
    const bool second = t >= 0.16f;
    // Restarts the clock for the second buzz, so pitch and envelope are computed from its own
    // start.
    const float local = second ? t - 0.16f : t;
    const float length = second ? 0.3f : 0.12f;
    // Slides from 138.6 Hz to about 116 Hz over the 0.3 s of the second buzz.
    float hz = second ? 138.6f * std::pow(0.84f, local / length) : 146.8f;
    // The first buzz is silent from 0.12 s, which leaves a 40 ms gap before the second.
    const float env = Adsr(local, length * 0.7f, 0.008f, 0.08f, 0.7f, length * 0.3f);
    const float osc = a.Square(hz, 0.3f) + 0.7f * b.Saw(hz * 1.01f);
    out[i] = filter.Low(osc, 550.0f, 1.0f) * env * 0.5f;
  }
  MixInto(out, Kick(AtHz(0, 0, 0.55f), rng), 0);
  MixInto(out, Tom(AtHz(75.0f, 0, 0.5f), rng), SampleAt(0.16f));
  return Finish(out, 0.25f, 0.7f, 0.12f);
}

Buffer MakeCardSide(int variation) {
  struct Shape {
    float seconds, fromHz, toHz, peakAt, q;
  };
  constexpr Shape kShapes[] = {{0.22f, 700.0f, 5200.0f, 0.6f, 1.4f},
                               {0.28f, 1000.0f, 3600.0f, 0.45f, 1.0f},
                               {0.18f, 1300.0f, 6800.0f, 0.7f, 1.8f}};
  // Variation must not be negative, since % keeps the sign and would index before the table.
  // Variation 4 reuses shape 1 but seeds with 24, so its noise differs from variation 1.
  const Shape& s = kShapes[variation % 3];
  Rng rng(20 + uint64_t(variation));
  Buffer out;
  MixInto(out, Whoosh(s.seconds, s.fromHz, s.toHz, s.peakAt, s.q, rng), 0);
  // The card's edge flicking off the thumb.
  MixInto(out, HiHat(AtHz(0, 0, 0.25f), rng), SampleAt(s.seconds * s.peakAt));
  return Finish(out, 0.2f, 0.5f, 0.08f);
}

Buffer MakeEndTurn() {
  Rng rng(15);
  Buffer out;
  MixInto(out, Whoosh(0.9f, 250.0f, 1400.0f, 0.3f, 0.8f, rng), 0, 0.4f);
  MixInto(out, Gong(At("G2", 3.0f, 0.75f), rng), SampleAt(0.1f));
  return Finish(out, 0.8f, 0.5f, 0.3f);
}

Buffer MakeAttack() {
  Rng rng(16);
  Buffer out;
  MixInto(out, Whoosh(0.12f, 2000.0f, 7000.0f, 0.8f, 1.5f, rng), 0, 0.7f);
  const size_t at = SampleAt(0.1f);
  // The hit is mixed on its own so that the saturation below shapes its layers together and leaves
  // the slash alone.
  Buffer impact;
  MixInto(impact, Kick(AtHz(0, 0, 1.0f), rng), 0);
  MixInto(impact, Snare(AtHz(0, 0, 0.8f), rng), 0);
  MixInto(impact, Whoosh(0.09f, 1600.0f, 900.0f, 0.05f, 0.8f, rng), 0, 1.2f);
  MixInto(impact, Bell(AtHz(1420.0f, 0.05f, 0.15f), rng), 0);
  // Lifts quiet detail and flattens peaks: 0.2 becomes about 0.35, while 1.0 becomes about 0.95.
  for (float& s : impact) s = std::tanh(1.8f * s);
  MixInto(out, impact, at);
  // Cuts off the bell's long ring. The fade has to follow the cut, or the sound would stop
  // abruptly.
  out.resize(SampleAt(0.8f));
  FadeEnds(out, 0.0f, 0.25f);
  return Finish(out, 0.4f, 0.5f, 0.15f);
}

Buffer MakeHeal() {
  Rng rng(17);
  Buffer out;
  const char* arp[] = {"C6", "E6", "G6", "C7", "E7", "G7"};
  for (int i = 0; i < 6; ++i) MixInto(out, Bell(At(arp[i], 0.1f, 0.45f - 0.03f * i), rng), SampleAt(0.07f * i));
  for (const char* n : {"C5", "E5", "G5"}) MixInto(out, Strings(At(n, 0.45f, 0.3f), rng), 0);
  Buffer shimmer = Silence(1.1f);
  Svf band(kRate);
  for (size_t i = 0; i < shimmer.size(); ++i) {
    const float t = float(i) / kRate;
    // Swings between 0 and 1 seventeen times a second, making the noise band flicker.
    const float tremolo = 0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 17.0f * t);
    shimmer[i] = band.Band(rng.Bipolar(), 9000.0f, 2.0f) * Swell(t, 1.1f, 0.35f) * tremolo;
  }
  MixInto(out, shimmer, 0, 0.2f);
  // The last bell starts at 0.35 s and rings for 2 s, so this cuts into it; the 0.6 s fade hides
  // the cut.
  out.resize(SampleAt(1.6f));
  FadeEnds(out, 0.0f, 0.6f);
  return Finish(out, 0.85f, 0.3f, 0.4f);
}

Buffer MakeTrap() {
  Rng rng(18);
  Buffer out;
  MixInto(out, Tom(AtHz(70.0f, 0, 1.0f), rng), 0);
  MixInto(out, Snare(AtHz(0, 0, 0.45f), rng), 0);
  // C3 against C#3 is a semitone and F#2 against C3 a tritone, which gives the cluster its harsh
  // beating.
  const std::vector<float> cluster = {MidiToHz(float(Note("C3"))), MidiToHz(float(Note("C#3"))),
                                      MidiToHz(float(Note("F#2")))};
  MixInto(out, FallingDrone(cluster, 1.2f, 1.5f, 2400.0f, 250.0f, rng), 0, 0.5f);
  MixInto(out, Whoosh(0.8f, 1500.0f, 200.0f, 0.15f, 1.0f, rng), 0, 0.3f);
  return Finish(out, 0.7f, 0.9f, 0.35f);
}

}  // namespace sfx
