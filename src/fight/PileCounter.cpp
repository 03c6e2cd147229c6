#include "fight/PileCounter.h"

#include <charconv>
#include <string_view>

#include "fight/CurrentFight.h"

namespace dm {

void PileCounter::Describe(TypeBuilder<PileCounter>& t) { t.Field("pile", &PileCounter::pile); }

void PileCounter::OnStart() { label = Handle<Text>(GetComponent<Text>()); }

std::size_t PileCounter::Count() const {
    const FightState& s = CurrentFight::State();
    return pile == Pile::Draw ? s.deck.size() : s.discard.size();
}

void PileCounter::OnLateUpdate() {
    Text* l = label.Get();
    if (!l) return;
    // Written at every frame that runs: the count is written out without a string, and only
    // into a label that does not already show it.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, Count()).ptr;
    const std::string_view shown(digits, static_cast<std::size_t>(end - digits));
    if (l->text != shown) l->text = shown;
}

}  // namespace dm
