#pragma once
#include <cstddef>
#include <vector>

namespace sfx {

using Buffer = std::vector<float>;

constexpr int kRate = 44100;

Buffer Silence(float seconds, int rate = kRate);
size_t SampleAt(float seconds, int rate = kRate);

// Adds `part` × gain into `out` starting at sample `offset`, growing `out` when needed.
void MixInto(Buffer& out, const Buffer& part, size_t offset, float gain = 1.0f);

// Same, but the part wraps around the end of `loop` so a tail rings into the loop's start.
void MixIntoLoop(Buffer& loop, const Buffer& part, size_t offset, float gain = 1.0f);

// Scales to the given peak (linear, below 1).
void Normalize(Buffer& b, float peak);

// Short fades at both ends so a one-shot never starts or stops with a click.
void FadeEnds(Buffer& b, float inSeconds, float outSeconds, int rate = kRate);

// Removes trailing near-silence (below `threshold`), keeping a short fade.
void TrimTail(Buffer& b, float threshold, int rate = kRate);

float MidiToHz(float midi);
// "C4", "F#3", "Bb5" -> MIDI note number (C4 = 60).
int Note(const char* name);

// Halves the sample rate (low-pass, then every other sample). `loop` filters circularly so a
// seamless loop stays seamless.
Buffer HalfRate(const Buffer& b, bool loop);

// Rounds off peaks so a mix can sit louder without clipping, then scales to `peak`.
void SoftLimit(Buffer& b, float drive, float peak);

}  // namespace sfx
