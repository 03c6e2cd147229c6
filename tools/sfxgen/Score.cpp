#include "Score.h"

#include "Reverb.h"

namespace sfx {

Score::Score(float bpm, int bars, int beatsPerBar) : _bpm(bpm), _bars(bars), _beatsPerBar(beatsPerBar) {}

void Score::Add(Instrument instrument, float beat, float lengthBeats, int midi, float velocity, float reverbSend) {
  _events.push_back({instrument, beat, lengthBeats, midi, velocity, reverbSend});
}

void Score::AddChord(Instrument instrument, float beat, float lengthBeats, const std::vector<int>& midis,
                     float velocity, float reverbSend) {
  for (int midi : midis) Add(instrument, beat, lengthBeats, midi, velocity, reverbSend);
}

Buffer Score::RenderLoop(uint64_t seed, float roomSize, float damping, float wet) const {
  Rng rng(seed);
  const size_t length = SampleAt(Beats() * SecondsPerBeat());
  Buffer dry(length, 0.0f);
  Buffer send(length, 0.0f);
  for (const Event& e : _events) {
    // A few milliseconds of looseness and a little velocity spread keep it from sounding sequenced.
    const float jitter = 0.004f * rng.Bipolar();
    const float start = std::max(0.0f, e.beat * SecondsPerBeat() + jitter);
    const float velocity = e.velocity * (1.0f + 0.06f * rng.Bipolar());
    const Buffer note = e.instrument({MidiToHz(float(e.midi)), e.lengthBeats * SecondsPerBeat(), velocity}, rng);
    MixIntoLoop(dry, note, SampleAt(start));
    MixIntoLoop(send, note, SampleAt(start), e.reverbSend);
  }
  // Two passes through the room: the second hears the first's tail, so the loop point is seamless.
  Reverb room(kRate, roomSize, damping);
  for (float s : send) room.Process(s);
  for (size_t i = 0; i < length; ++i) dry[i] += wet * room.Process(send[i]);
  return dry;
}

}  // namespace sfx
