#pragma once
// The cards a won fight may offer: card templates, the same kind of file the starting deck is
// dealt from. Enemies name the pool they reward from; several enemies may share one.
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Card;

class RewardPool : public DataAsset {
public:
    static constexpr int kOffers = 3;

    std::vector<NodeTemplate*> cards;

    // Up to `count` different templates of the pool, drawn with the game's shared generator.
    std::vector<NodeTemplate*> DrawOffers(int count) const;

    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<RewardPool>& t);
};

// The card a card template shows: the `card` of its root's SetCard; null when it names none.
Card* CardOfTemplate(const NodeTemplate& tmpl);

}  // namespace dm
