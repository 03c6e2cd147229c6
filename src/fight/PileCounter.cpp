#include "fight/PileCounter.h"

#include "fight/CurrentFight.h"

namespace dm {

void PileCounter::Describe(TypeBuilder<PileCounter>& t) { t.Field("pile", &PileCounter::pile); }

void PileCounter::OnStart() { label = Handle<Text>(GetComponent<Text>()); }

std::string PileCounter::Count() const {
    const FightState& s = CurrentFight::State();
    return std::to_string(pile == Pile::Draw ? s.deck.size() : s.discard.size());
}

void PileCounter::OnLateUpdate() {
    if (Text* l = label.Get()) l->text = Count();
}

}  // namespace dm
