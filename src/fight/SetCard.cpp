/*
 * Copies the values of one Card into the texts and images wired to the face, when the node is
 * enabled and again when Show swaps the card. Each widget is optional: a handle that resolves to
 * nothing is skipped, so a face may have fewer parts. Sign, value colour and icon come from the
 * kind that FightKinds gives for the card's type, while the frame is picked here from the type
 * itself.
 */
#include "fight/SetCard.h"

#include "fight/FightKinds.h"

namespace dm {

void SetCard::Describe(TypeBuilder<SetCard>& t) {
    t.Field("UserColor", &SetCard::UserColor)
        .Field("AttackColor", &SetCard::AttackColor)
        .Field("HealColor", &SetCard::HealColor)
        .Field("card", &SetCard::card)
        .Field("manaCost", &SetCard::manaCost)
        .Field("cardName", &SetCard::cardName)
        .Field("cardArtwork", &SetCard::cardArtwork)
        .Field("effectValue", &SetCard::effectValue)
        .Field("effectSprite", &SetCard::effectSprite)
        .Field("description", &SetCard::description)
        .Field("descriptionArea", &SetCard::descriptionArea)
        .Field("attackFrame", &SetCard::attackFrame)
        .Field("healFrame", &SetCard::healFrame)
        .Field("trapFrame", &SetCard::trapFrame)
        .Field("kindIcon", &SetCard::kindIcon);
}

void SetCard::Show(Card* shown) {
    card = shown;
    Fill();
}

void SetCard::Fill() {
    // Without a card the face keeps what it last showed; passing null to Show does not blank it.
    if (!card) return;
    const KindMeaning& kind = FightKinds::Of(card->type);
    if (Text* t = manaCost.Get()) t->text = std::to_string(card->manaCost);
    if (Text* t = cardName.Get()) {
        t->text = card->cardName;
        t->color = UserColor;
    }
    if (Image* art = cardArtwork.Get(); art && card->cardArtWork) art->sprite = card->cardArtWork;
    if (Text* t = effectValue.Get()) {
        // The space sets the sign apart: a sign of "-" and a value of 6 read "- 6".
        t->text = kind.Sign() + (" " + std::to_string(card->effectValue));
        t->color = kind.gain ? HealColor : AttackColor;
    }
    if (Text* t = description.Get()) t->text = card->description;
    if (Image* icon = kindIcon.Get()) icon->sprite = kind.Icon();
    // A type that is neither Attack nor Heal takes the trap frame. A null frame leaves the picture
    // already on the image.
    Sprite* frame = card->type == Card::CardType::Attack ? attackFrame
                    : card->type == Card::CardType::Heal  ? healFrame
                                                          : trapFrame;
    if (Image* f = effectSprite.Get(); f && frame) f->sprite = frame;
}

}  // namespace dm
