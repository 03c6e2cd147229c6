#pragma once
// One kind of card: what it costs, what it shows and what it does.
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/render/Texture.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Card : public DataAsset {
public:
    enum class CardType { Attack = 0, Heal = 1, Trap = 2 };

    int manaCost = 0;
    std::string cardName;
    Sprite* cardArtWork = nullptr;  // may be empty
    int effectValue = 0;
    std::string description;
    CardType type = CardType::Attack;

    static void Describe(TypeBuilder<Card>& t);
};

}  // namespace dm
