#include "fight/Card.h"

namespace dm {

void Card::Describe(TypeBuilder<Card>& t) {
    t.Field("manaCost", &Card::manaCost)
        .Field("cardName", &Card::cardName)
        .Field("cardArtWork", &Card::cardArtWork)
        .Field("effectValue", &Card::effectValue)
        .Field("description", &Card::description)
        .Field("cardType", &Card::type);  // "type" names the asset's class
}

}  // namespace dm
