#pragma once
#include <cstdint>
#include <vector>

#include "Instruments.h"

namespace sfx {

// A loop of bars: notes placed by beat, rendered so the tails of the last bars ring on into the
// first ones and the reverb is already in its steady state at the loop point.
class Score {
 public:
  Score(float bpm, int bars, int beatsPerBar = 4);

  float SecondsPerBeat() const { return 60.0f / _bpm; }
  int Beats() const { return _bars * _beatsPerBar; }

  void Add(Instrument instrument, float beat, float lengthBeats, int midi, float velocity, float reverbSend);
  void AddChord(Instrument instrument, float beat, float lengthBeats, const std::vector<int>& midis,
                float velocity, float reverbSend);

  Buffer RenderLoop(uint64_t seed, float roomSize, float damping, float wet) const;

 private:
  struct Event {
    Instrument instrument;
    float beat;
    float lengthBeats;
    int midi;
    float velocity;
    float reverbSend;
  };

  float _bpm;
  int _bars;
  int _beatsPerBar;
  std::vector<Event> _events;
};

}  // namespace sfx
