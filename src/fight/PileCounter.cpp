#include "fight/PileCounter.h"

#include "fight/Deck.h"

namespace dm {

void PileCounter::Describe(TypeBuilder<PileCounter>& t) { t.Field("pile", &PileCounter::pile); }

void PileCounter::OnStart() { label = Handle<Text>(GetComponent<Text>()); }

std::string PileCounter::Count() const {
    return std::to_string(pile == Pile::Draw ? Deck::CurrentDeck.size() : Deck::DiscardDeck.size());
}

void PileCounter::OnLateUpdate() {
    if (Text* l = label.Get()) l->text = Count();
}

}  // namespace dm
