#pragma once
// The fight the scene plays: its one FightState (both lives, the mana, the piles of card ids and
// the hand, the enemy's pattern index, the turn's phase) and the card node each card id stands
// for. The scene's components read it and change it only through the rules (FightRules), then
// show what the rules decided. A Deck deals it anew; the engine's reset empties it.
#include <optional>
#include <vector>

#include "fight/FightCore.h"
#include "platform/object/Object.h"

namespace dm {

class Card;
class SceneNode;

class CurrentFight {
public:
    using CardNodes = std::vector<Handle<SceneNode>>;

    static FightState& State();

    // Every card node of the fight, by card id (the deck's creation order).
    static const CardNodes& Cards();
    // The node a card id stands for; null when it is gone or no card has the id.
    static SceneNode* CardNode(CardId id);
    static std::optional<CardId> IdOf(const SceneNode* node);
    // The live nodes of a pile, in its order.
    static std::vector<SceneNode*> Nodes(const std::vector<CardId>& pile);

    // A new fight's cards: one per node (its card view's card, taken now), every one in the draw
    // pile, the hand and the discard pile empty.
    static void Deal(CardNodes nodes);
    // The cards whose node is gone leave the fight (FightRules::Remove), so none is held unseen.
    static void DropGoneCards();
    // What the rules play a card by; a node without a card is a card with no kind.
    static CoreCard CardOf(const Card* card);

    // No card and no fight (the engine's reset).
    static void Clear();
};

}  // namespace dm
