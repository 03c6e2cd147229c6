#include "core/AnimEffects.h"

namespace dm {

AnimEffects::AnimEffects(float p1, Callback<> e1) { AddEffect(p1, std::move(e1)); }

AnimEffects::AnimEffects(float p1, Callback<> e1, float p2, Callback<> e2) {
    AddEffect(p1, std::move(e1));
    AddEffect(p2, std::move(e2));
}

AnimEffects::AnimEffects(float p1, Callback<> e1, float p2, Callback<> e2, float p3, Callback<> e3) {
    AddEffect(p1, std::move(e1));
    AddEffect(p2, std::move(e2));
    AddEffect(p3, std::move(e3));
}

AnimEffects::AnimEffects(const std::vector<Pair>& p_effects) : effects_(p_effects) {}

void AnimEffects::AddEffect(float p_pourcentage, Callback<> p_effect) {
    effects_.emplace_back(p_pourcentage, std::move(p_effect));
}

void AnimEffects::ExecuteEffects(float p_pourcentage) {
    // An effect that calls back in would fire its own pair again, since a pair is removed only
    // after its effect has run.
    if (executing_) return;
    executing_ = true;
    // By index: an effect may add effects while it runs (they go at the end).
    for (std::size_t i = 0; i < effects_.size();) {
        if (effects_[i].first < p_pourcentage) {
            Callback<> effect = effects_[i].second;  // a copy: the effect may grow the list
            effect();
            if (i < effects_.size()) effects_.erase(effects_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    executing_ = false;
}

}  // namespace dm
