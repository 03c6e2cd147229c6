/*
 * Shades a card and recolours its cost badge while the current fight's rules say it can't be paid
 * for, checking again on enabling and on each late update.
 */
#include "fight/CardAffordance.h"

#include "fight/FightManager.h"

namespace dm {

void CardAffordance::Describe(TypeBuilder<CardAffordance>& t) {
    t.Field("shade", &CardAffordance::shade)
        .Field("costBadge", &CardAffordance::costBadge)
        .Field("unaffordableColor", &CardAffordance::unaffordableColor);
}

bool CardAffordance::Affordable() const {
    const std::optional<CardId> id = CurrentFight::IdOf(Node());
    // A node without a card id, or a time without a main character, counts as affordable, so the
    // card keeps its normal look.
    return !id || !FightManager::MainChar() || FightRules::Affords(CurrentFight::State(), *id);
}

// The authored colour must be read before OnLateUpdate first overwrites it; BadgeColor gives it
// back later.
void CardAffordance::OnCreate() {
    if (Image* badge = costBadge.Get()) badgeColor_ = badge->color;
}

// Also when drawn, so the card never shows a frame of the wrong look.
void CardAffordance::OnEnable() { OnLateUpdate(); }

Rgba CardAffordance::BadgeColor(bool affordable) const { return affordable ? badgeColor_ : unaffordableColor; }

void CardAffordance::OnLateUpdate() {
    bool affordable = Affordable();
    // The shade is active exactly when the card is unaffordable, so equal values mean it must
    // flip; otherwise SetActive isn't called.
    if (SceneNode* s = shade.Get(); s && s->ActiveSelf() == affordable) s->SetActive(!affordable);
    if (Image* badge = costBadge.Get()) badge->color = BadgeColor(affordable);
}

}  // namespace dm
