/*
 * Composes the looping background tracks as data: each track fills a Score with notes placed in
 * beats, four to a bar, and hands it to Master. Chord and root tables hold one entry per bar and
 * are walked by a bar loop, which also lays down bass, arpeggio and drums; melodies are separate
 * lists added afterwards. The loading track is short enough to be written out without a loop.
 * Master then renders the score as a loop, limits it and halves its sample rate, so the buffers
 * returned here run at half the rate the instruments render at.
 */
#include "Music.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "Score.h"

namespace sfx {
namespace {

constexpr float kPeak = 0.89f;

std::vector<int> Notes(std::initializer_list<const char*> names) {
  std::vector<int> out;
  for (const char* n : names) out.push_back(Note(n));
  return out;
}

// One melody note: `bar` counts from 0, `beat` is the position within that bar and `length` is in
// beats.
struct Melody {
  int bar;
  float beat;
  float length;
  const char* note;
};

void AddMelody(Score& s, Instrument instrument, std::initializer_list<Melody> notes, float velocity, float send) {
  // Bar and beat become one position from the start of the track: bar 2, beat 3.5 is beat 11.5.
  for (const Melody& m : notes) s.Add(instrument, m.bar * 4.0f + m.beat, m.length, Note(m.note), velocity, send);
}

// Eighth notes walking the chord's tones an octave up, in the given order of tone indices.
void AddArpeggio(Score& s, Instrument instrument, int bar, const std::vector<int>& chord,
                 std::initializer_list<int> order, float velocity, float send, float step = 0.5f) {
  float beat = bar * 4.0f;
  int i = 0;
  for (int tone : order) {
    // An index past the chord's last tone wraps to its first tone two octaves up. For D3 F3 A3,
    // index 0 plays D4 and index 3 plays D5. The chord must not be empty.
    const int midi = tone < int(chord.size()) ? chord[size_t(tone)] + 12 : chord[0] + 24;
    // Sounds for 90% of the step, leaving a small gap, and plays every second note at 80% velocity
    // for a light pulse.
    s.Add(instrument, beat, step * 0.9f, midi, velocity * (i++ % 2 == 0 ? 1.0f : 0.8f), send);
    beat += step;
  }
}

// Final stage shared by the tracks. `room`, `damping` and `wet` go to the loop's rendering, while
// `drive` sets how hard the limiter pushes.
Buffer Master(const Score& s, uint64_t seed, float room, float damping, float wet, float drive) {
  Buffer loop = s.RenderLoop(seed, room, damping, wet);
  SoftLimit(loop, drive, kPeak);
  // Filters circularly, so the samples on either side of the loop point are smoothed together and
  // the seam stays inaudible.
  Buffer out = HalfRate(loop, true);
  // The low-pass inside HalfRate changes the waveform and with it the peak, so the level has to be
  // set again.
  Normalize(out, kPeak);
  return out;
}

}  // namespace

Buffer MakeMenuMusic() {
  Score s(84.0f, 8);
  // One chord per bar, matched by index with `roots` below; both need as many entries as the loop
  // has bars. The closing A major chord pulls back to the D minor of bar 0, which carries the ear
  // across the loop point.
  const std::vector<int> chords[] = {Notes({"D3", "F3", "A3"}), Notes({"D3", "F3", "Bb3"}),
                                     Notes({"C3", "F3", "A3"}), Notes({"C3", "E3", "G3"}),
                                     Notes({"D3", "F3", "A3"}), Notes({"D3", "F3", "Bb3"}),
                                     Notes({"D3", "G3", "Bb3"}), Notes({"C#3", "E3", "A3"})};
  const char* roots[] = {"D2", "Bb1", "F2", "C2", "D2", "Bb1", "G1", "A1"};
  for (int bar = 0; bar < 8; ++bar) {
    s.AddChord(Pad, bar * 4.0f, 4.0f, chords[bar], 0.55f, 0.6f);
    // Held for 3.5 of the 4 beats, so the bass lets go before the next root.
    s.Add(SoftBass, bar * 4.0f, 3.5f, Note(roots[bar]), 0.6f, 0.2f);
    // Index 3 lies past these three-note chords, so it plays the first tone an octave above where
    // index 0 does.
    AddArpeggio(s, Pluck, bar, chords[bar], {0, 1, 2, 3, 2, 1, 3, 1}, 0.5f, 0.45f);
  }
  AddMelody(s, Bell,
            {{0, 0, 2, "A5"}, {0, 2, 1, "G5"}, {0, 3, 1, "F5"}, {1, 0, 3, "F5"}, {1, 3, 1, "D5"},
             {2, 0, 2, "C6"}, {2, 2, 2, "A5"}, {3, 0, 3, "G5"}, {3, 3, 1, "E5"}, {4, 0, 2, "F5"},
             {4, 2, 1, "A5"}, {4, 3, 1, "D6"}, {5, 0, 2, "D6"}, {5, 2, 1, "C6"}, {5, 3, 1, "Bb5"},
             {6, 0, 2, "Bb5"}, {6, 2, 1, "A5"}, {6, 3, 1, "G5"}, {7, 0, 2, "A5"}, {7, 2, 1, "C#6"},
             {7, 3, 1, "E6"}},
            0.45f, 0.7f);
  return Master(s, 101, 0.85f, 0.4f, 0.55f, 1.2f);
}

Buffer MakeMapMusic() {
  Score s(96.0f, 8);
  // Some chords are inverted: bar 1 has F#3 at the bottom and F#2 in the bass, which lets the bass
  // step down G, F#, E over the first three bars.
  const std::vector<int> chords[] = {Notes({"G3", "B3", "D4"}), Notes({"F#3", "A3", "D4"}),
                                     Notes({"E3", "G3", "B3"}), Notes({"E3", "G3", "C4"}),
                                     Notes({"D3", "G3", "B3"}), Notes({"D3", "F#3", "A3"}),
                                     Notes({"C3", "E3", "G3"}), Notes({"D3", "F#3", "A3"})};
  const char* roots[] = {"G2", "F#2", "E2", "C2", "G2", "D2", "C2", "D2"};
  for (int bar = 0; bar < 8; ++bar) {
    const float b = bar * 4.0f;
    s.AddChord(Pad, b, 4.0f, chords[bar], 0.3f, 0.5f);
    const int root = Note(roots[bar]);
    // Root twice, then the fifth and the octave, one per beat: over G2 that is G2, G2, D3, G3.
    const int walk[] = {root, root, root + 7, root + 12};
    for (int q = 0; q < 4; ++q) s.Add(Bass, b + q, 0.45f, walk[q], 0.45f, 0.05f);
    AddArpeggio(s, Pluck, bar, chords[bar], {0, 1, 2, 1, 3, 2, 1, 2}, 0.35f, 0.35f);
    // Drums are added with note number 0, because Kick, Snare and Shaker do not use the pitch.
    s.Add(Kick, b, 0.1f, 0, 0.7f, 0.0f);
    s.Add(Kick, b + 2.0f, 0.1f, 0, 0.6f, 0.0f);
    // An extra kick in every second bar turns the beat into a two-bar pattern.
    if (bar % 2 == 1) s.Add(Kick, b + 2.5f, 0.1f, 0, 0.45f, 0.0f);
    s.Add(Snare, b + 1.0f, 0.1f, 0, 0.3f, 0.3f);
    s.Add(Snare, b + 3.0f, 0.1f, 0, 0.3f, 0.3f);
    // The off-beat eighths are the louder ones, 0.4 against 0.25, which gives the shaker its lilt.
    for (int e = 0; e < 8; ++e) s.Add(Shaker, b + e * 0.5f, 0.1f, 0, e % 2 ? 0.4f : 0.25f, 0.1f);
  }
  AddMelody(s, Flute,
            {{0, 0, 1.5f, "D5"}, {0, 1.5f, 0.5f, "B4"}, {0, 2, 1, "D5"}, {0, 3, 1, "G5"},
             {1, 0, 1.5f, "F#5"}, {1, 1.5f, 0.5f, "E5"}, {1, 2, 2, "D5"},
             {2, 0, 1, "E5"}, {2, 1, 1, "G5"}, {2, 2, 1.5f, "B5"}, {2, 3.5f, 0.5f, "A5"},
             {3, 0, 2, "G5"}, {3, 2, 1, "E5"}, {3, 3, 1, "C5"},
             {4, 0, 1.5f, "D5"}, {4, 1.5f, 0.5f, "G5"}, {4, 2, 1, "B5"}, {4, 3, 1, "D6"},
             {5, 0, 1, "C6"}, {5, 1, 1, "B5"}, {5, 2, 2, "A5"},
             {6, 0, 1, "G5"}, {6, 1, 1, "E5"}, {6, 2, 1, "G5"}, {6, 3, 1, "C6"},
             {7, 0, 1, "B5"}, {7, 1, 1, "A5"}, {7, 2, 2, "F#5"}},
            0.7f, 0.4f);
  return Master(s, 102, 0.6f, 0.4f, 0.35f, 1.4f);
}

Buffer MakeFightMusic() {
  Score s(150.0f, 16);
  // Named once and reused through pointers in `chords`. These vectors must outlive the bar loop,
  // which reads them through those pointers.
  const std::vector<int> am = Notes({"A3", "C4", "E4"}), f = Notes({"A3", "C4", "F4"}),
                         g = Notes({"B3", "D4", "G4"}), e = Notes({"G#3", "B3", "E4"}),
                         dm = Notes({"A3", "D4", "F4"});
  const std::vector<int>* chords[] = {&am, &am, &f, &f, &g, &g, &e, &e, &am, &am, &f, &f, &dm, &dm, &e, &e};
  const char* roots[] = {"A1", "A1", "F1", "F1", "G1", "G1", "E1", "E1",
                         "A1", "A1", "F1", "F1", "D2", "D2", "E1", "E1"};
  for (int bar = 0; bar < 16; ++bar) {
    const float b = bar * 4.0f;
    // The arpeggio carries bars 0 to 7; from bar 8 it drops out, the strings get louder and the
    // brass melody begins.
    const bool secondHalf = bar >= 8;
    // True in bars 7 and 15, the last bar of each half.
    const bool fill = bar % 8 == 7;
    const std::vector<int>& chord = *chords[bar];
    // Harmony changes every two bars, so the strings are added in even bars and held for 8 beats.
    // The brass stabs fall there as well, on the downbeat and a beat and a half later.
    if (bar % 2 == 0) {
      s.AddChord(Strings, b, 8.0f, chord, secondHalf ? 0.4f : 0.3f, 0.5f);
      s.AddChord(Brass, b, 0.7f, chord, 0.75f, 0.35f);
      s.AddChord(Brass, b + 1.5f, 0.4f, chord, 0.55f, 0.35f);
    }
    // The table's roots are raised an octave before use: A1 is played as A2.
    const int root = Note(roots[bar]) + 12;
    for (int e8 = 0; e8 < 8; ++e8) {
      // The last eighth of the bar jumps up an octave, pushing into the next downbeat.
      const int midi = e8 == 7 ? root + 12 : root;
      s.Add(Bass, b + e8 * 0.5f, 0.4f, midi, e8 % 2 == 0 ? 0.8f : 0.6f, 0.02f);
    }
    if (!secondHalf) AddArpeggio(s, Pluck, bar, chord, {3, 2, 0, 2, 3, 2, 1, 2}, 0.3f, 0.3f);
    s.Add(Kick, b, 0.1f, 0, 0.95f, 0.0f);
    s.Add(Kick, b + 2.0f, 0.1f, 0, 0.85f, 0.0f);
    s.Add(Kick, b + 2.5f, 0.1f, 0, 0.6f, 0.0f);
    s.Add(Snare, b + 1.0f, 0.1f, 0, 0.75f, 0.15f);
    // In a fill bar the last beat belongs to the toms, so the snare rests here and the hi-hat
    // below stops after six eighths.
    if (!fill) s.Add(Snare, b + 3.0f, 0.1f, 0, 0.75f, 0.15f);
    for (int h = 0; h < (fill ? 6 : 8); ++h) s.Add(HiHat, b + h * 0.5f, 0.05f, 0, h % 2 ? 0.5f : 0.3f, 0.05f);
    if (fill) {
      // Four falling drums, a quarter of a beat apart. The 180 Hz one maps to note 54, which
      // sounds at about 185 Hz.
      const float toms[] = {180.0f, 150.0f, 120.0f, 95.0f};
      for (int t = 0; t < 4; ++t) {
        // Toms take their pitch from the note number; pick the nearest notes to these drums.
        const int midi = int(69 + 12 * std::log2(toms[t] / 440.0f) + 0.5f);
        s.Add(Tom, b + 3.0f + t * 0.25f, 0.1f, midi, 0.8f, 0.2f);
      }
    }
    // A crash opens each half, in bars 0 and 8.
    if (bar % 8 == 0) s.Add(Cymbal, b, 2.0f, 0, 0.5f, 0.3f);
  }
  AddMelody(s, Brass,
            {{8, 0, 1, "E5"}, {8, 1, 1, "A5"}, {8, 2, 1.5f, "C6"}, {8, 3.5f, 0.5f, "B5"},
             {9, 0, 2, "A5"}, {9, 2, 2, "E5"},
             {10, 0, 1, "F5"}, {10, 1, 1, "A5"}, {10, 2, 1.5f, "C6"}, {10, 3.5f, 0.5f, "D6"},
             {11, 0, 3, "C6"}, {11, 3, 1, "A5"},
             {12, 0, 1, "D6"}, {12, 1, 0.5f, "C6"}, {12, 1.5f, 0.5f, "A5"}, {12, 2, 2, "F5"},
             {13, 0, 1, "A5"}, {13, 1, 1, "F5"}, {13, 2, 2, "D5"},
             {14, 0, 1, "E5"}, {14, 1, 1, "G#5"}, {14, 2, 1, "B5"}, {14, 3, 1, "D6"},
             {15, 0, 2, "E6"}, {15, 2, 1, "D6"}, {15, 3, 1, "B5"}},
            0.8f, 0.35f);
  return Master(s, 103, 0.55f, 0.45f, 0.28f, 1.6f);
}

Buffer MakeWinMusic() {
  Score s(104.0f, 8);
  const std::vector<int> chords[] = {Notes({"C4", "E4", "G4"}), Notes({"C4", "F4", "A4"}),
                                     Notes({"B3", "D4", "G4"}), Notes({"C4", "E4", "G4"}),
                                     Notes({"C4", "E4", "A4"}), Notes({"C4", "F4", "A4"}),
                                     Notes({"B3", "D4", "G4"}), Notes({"C4", "E4", "G4"})};
  const char* roots[] = {"C2", "F2", "G2", "C2", "A1", "F2", "G2", "C2"};
  // Kept apart from `roots` because the drums sit in a different octave in some bars, such as C3
  // over a C2 bass.
  const char* timpani[] = {"C3", "F2", "G2", "C3", "A2", "F2", "G2", "C3"};
  for (int bar = 0; bar < 8; ++bar) {
    const float b = bar * 4.0f;
    s.AddChord(Strings, b, 4.0f, chords[bar], 0.4f, 0.5f);
    s.AddChord(Brass, b, 0.9f, chords[bar], 0.5f, 0.4f);
    s.Add(SoftBass, b, 1.8f, Note(roots[bar]), 0.6f, 0.1f);
    s.Add(SoftBass, b + 2.0f, 1.8f, Note(roots[bar]), 0.5f, 0.1f);
    s.Add(Timpani, b, 0.1f, Note(timpani[bar]), 0.8f, 0.3f);
    // Five semitones down is a fourth below, so a bar starting on C3 answers with G2.
    s.Add(Timpani, b + 2.0f, 0.1f, Note(timpani[bar]) - 5, 0.45f, 0.3f);
    s.Add(Snare, b + 1.0f, 0.1f, 0, 0.3f, 0.3f);
    s.Add(Snare, b + 3.0f, 0.1f, 0, 0.3f, 0.3f);
    // A soft stroke just before the bar line leads into the next bar.
    s.Add(Snare, b + 3.75f, 0.1f, 0, 0.15f, 0.3f);
    // Works on a copy, so the table stays as written. The octave added here and the one inside
    // AddArpeggio put the bells two octaves above the chord: C4 is played as C6.
    std::vector<int> high = chords[bar];
    for (int& n : high) n += 12;
    AddArpeggio(s, Bell, bar, high, {0, 1, 2, 1, 3, 2, 1, 2}, 0.2f, 0.6f);
  }
  // Added outside the bar loop, so it crashes once per pass, at the loop's start.
  s.Add(Cymbal, 0.0f, 2.5f, 0, 0.45f, 0.4f);
  AddMelody(s, Brass,
            {{0, 0, 0.5f, "G4"}, {0, 0.5f, 0.5f, "C5"}, {0, 1, 0.5f, "E5"}, {0, 1.5f, 2.5f, "G5"},
             {1, 0, 1.5f, "A5"}, {1, 1.5f, 0.5f, "G5"}, {1, 2, 1, "F5"}, {1, 3, 1, "A5"},
             {2, 0, 1, "G5"}, {2, 1, 1, "D5"}, {2, 2, 1, "B4"}, {2, 3, 1, "D5"},
             {3, 0, 1.5f, "E5"}, {3, 1.5f, 0.5f, "D5"}, {3, 2, 2, "C5"},
             {4, 0, 0.5f, "C5"}, {4, 0.5f, 0.5f, "E5"}, {4, 1, 2, "A5"}, {4, 3, 1, "C6"},
             {5, 0, 1.5f, "C6"}, {5, 1.5f, 0.5f, "A5"}, {5, 2, 1, "F5"}, {5, 3, 1, "A5"},
             {6, 0, 1, "B5"}, {6, 1, 1, "D6"}, {6, 2, 1, "G5"}, {6, 3, 1, "B5"},
             {7, 0, 3, "C6"}},
            0.9f, 0.4f);
  return Master(s, 104, 0.75f, 0.35f, 0.4f, 1.4f);
}

Buffer MakeLoadingMusic() {
  Score s(60.0f, 2);
  // Two four-note chords share A3 and C4, so just the outer voices move between the bars.
  s.AddChord(Pad, 0.0f, 4.0f, Notes({"F3", "A3", "C4", "E4"}), 0.5f, 0.7f);
  s.AddChord(Pad, 4.0f, 4.0f, Notes({"E3", "A3", "C4", "G4"}), 0.5f, 0.7f);
  s.Add(SoftBass, 0.0f, 3.8f, Note("F2"), 0.4f, 0.3f);
  s.Add(SoftBass, 4.0f, 3.8f, Note("A1"), 0.4f, 0.3f);
  // The bells enter on beats 1 and 2.5 of each bar, leaving the downbeats to the chord and bass.
  AddMelody(s, Bell, {{0, 1, 1, "E5"}, {0, 2.5f, 1, "C5"}, {1, 1, 1, "G5"}, {1, 2.5f, 1, "A5"}}, 0.3f, 0.8f);
  return Master(s, 105, 0.9f, 0.4f, 0.6f, 1.1f);
}

}  // namespace sfx
