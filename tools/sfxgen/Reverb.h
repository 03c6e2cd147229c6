#pragma once
#include <cstddef>
#include <vector>

namespace sfx {

// A room: eight damped feedback combs in parallel, then four allpasses in series.
class Reverb {
 public:
  // roomSize 0..1 sets the tail length, damping 0..1 how fast the highs die.
  Reverb(int rate, float roomSize, float damping);
  float Process(float x);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> buffer;
    size_t index = 0;
  };

  std::vector<Comb> _combs;
  std::vector<Allpass> _allpasses;
  float _feedback;
  float _damping;
};

// Adds a reverberated copy of `signal` (already padded with room for the tail).
void AddReverb(std::vector<float>& signal, int rate, float roomSize, float damping, float wet);

// Feedback echo with a darker repeat each time.
void AddEcho(std::vector<float>& signal, int rate, float delaySeconds, float feedback, float wet);

}  // namespace sfx
