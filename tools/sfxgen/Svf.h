#pragma once

namespace sfx {

// State-variable filter (trapezoidal form): stays stable while its cutoff sweeps every sample,
// which is what the whooshes and filter envelopes need.
class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };

  explicit Svf(int rate) : _rate(float(rate)) {}
  Out Process(float x, float cutoffHz, float q);
  float Low(float x, float cutoffHz, float q) { return Process(x, cutoffHz, q).low; }
  float Band(float x, float cutoffHz, float q) { return Process(x, cutoffHz, q).band; }
  float High(float x, float cutoffHz, float q) { return Process(x, cutoffHz, q).high; }

 private:
  float _rate;
  float _ic1 = 0.0f;
  float _ic2 = 0.0f;
};

}  // namespace sfx
