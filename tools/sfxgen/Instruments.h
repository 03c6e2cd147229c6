#pragma once
#include "Mix.h"
#include "Rng.h"

namespace sfx {

// One note: its pitch, how long it is held and how hard it is played (0..1).
struct NoteParams {
  float hz;
  float gate;
  float velocity;
};

// Every instrument renders one note, release tail included, at kRate.
using Instrument = Buffer (*)(const NoteParams&, Rng&);

Buffer Pad(const NoteParams& n, Rng& rng);      // three detuned saws, slow filter breath
Buffer Strings(const NoteParams& n, Rng& rng);  // brighter pad with vibrato
Buffer Pluck(const NoteParams& n, Rng& rng);    // plucked string (Karplus-Strong)
Buffer Bass(const NoteParams& n, Rng& rng);     // saw and sub square, filter envelope
Buffer SoftBass(const NoteParams& n, Rng& rng); // round sine bass
Buffer Flute(const NoteParams& n, Rng& rng);    // triangle, breath noise, delayed vibrato
Buffer Brass(const NoteParams& n, Rng& rng);    // detuned saws with a brassy filter swell
Buffer Bell(const NoteParams& n, Rng& rng);     // FM bell
Buffer Kick(const NoteParams& n, Rng& rng);
Buffer Snare(const NoteParams& n, Rng& rng);
Buffer HiHat(const NoteParams& n, Rng& rng);    // gate > 0.1 s rings open
Buffer Shaker(const NoteParams& n, Rng& rng);
Buffer Tom(const NoteParams& n, Rng& rng);
Buffer Timpani(const NoteParams& n, Rng& rng);
Buffer Gong(const NoteParams& n, Rng& rng);
Buffer Cymbal(const NoteParams& n, Rng& rng);

// Band-passed noise whose centre moves from `fromHz` to `toHz` under a swell envelope.
Buffer Whoosh(float seconds, float fromHz, float toHz, float peakAt, float q, Rng& rng);

}  // namespace sfx
