#pragma once
// Actions fired once each when an animation's progress passes their threshold.
#include <utility>
#include <vector>

#include "platform/object/Callback.h"

namespace dm {

class AnimEffects {
public:
    using Pair = std::pair<float, Callback<>>;

    AnimEffects(float p_pourcentage, Callback<> p_effect);
    AnimEffects(float p_pourcentage, Callback<> p_effect, float p_pourcentage2, Callback<> p_effect2);
    AnimEffects(float p_pourcentage, Callback<> p_effect, float p_pourcentage2, Callback<> p_effect2,
                float p_pourcentage3, Callback<> p_effect3);
    explicit AnimEffects(const std::vector<Pair>& p_effects);

    void AddEffect(float p_pourcentage, Callback<> p_effect);
    // Fires, in list order, and removes every pair whose threshold is below p_pourcentage.
    void ExecuteEffects(float p_pourcentage);
    const std::vector<Pair>& Effects() const { return effects_; }

private:
    std::vector<Pair> effects_;
    bool executing_ = false;
};

}  // namespace dm
