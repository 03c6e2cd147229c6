/*
 * Registers a card's authored fields, limiting mana cost and effect value to ranges that start at
 * 0.
 */
#include "fight/Card.h"
#include "fight/FightLimits.h"

namespace dm {

void Card::Describe(TypeBuilder<Card>& t) {
    t.Field("manaCost", &Card::manaCost, 0, kMaxManaCost)
        .Field("cardName", &Card::cardName)
        .Field("cardArtWork", &Card::cardArtWork)
        .Field("effectValue", &Card::effectValue, 0, kMaxEffect)
        .Field("description", &Card::description)
        .Field("cardType", &Card::type);  // "type" names the asset's class
}

}  // namespace dm
