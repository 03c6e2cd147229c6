/*
 * Holds the one fight of the program and ties its card ids to scene nodes. A card id is an index
 * into the node list, so Deal builds the rules' cards in the same order as the nodes, and the
 * lookups convert between the two. A node that goes away during a fight leaves its slot in place,
 * since erasing it would shift the ids after it.
 */
#include "fight/CurrentFight.h"

#include <algorithm>

#include "fight/SetCard.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
struct Fight {
    FightState state;
    CurrentFight::CardNodes cards;
    std::vector<CoreCard> dealt;  // kept between fights, so a deal after the first allocates nothing
};
// The local static is built at first use, so callers do not depend on the order in which other
// statics are initialised.
Fight& TheFight() {
    static Fight fight;
    return fight;
}
}  // namespace

FightState& CurrentFight::State() { return TheFight().state; }

const CurrentFight::CardNodes& CurrentFight::Cards() { return TheFight().cards; }

SceneNode* CurrentFight::CardNode(CardId id) {
    const CardNodes& cards = TheFight().cards;
    return id < cards.size() ? cards[id].Get() : nullptr;
}

std::optional<CardId> CurrentFight::IdOf(const SceneNode* node) {
    const CardNodes& cards = TheFight().cards;
    if (!node) return std::nullopt;
    // Asked by each card of the hand every frame: identifiers are compared before liveness.
    const ObjectId id = node->GetInstanceID();
    auto it = std::find_if(cards.begin(), cards.end(),
                           [node, id](const Handle<SceneNode>& h) { return h.Id() == id && h.Get() == node; });
    if (it == cards.end()) return std::nullopt;
    return static_cast<CardId>(it - cards.begin());
}

std::vector<SceneNode*> CurrentFight::Nodes(const std::vector<CardId>& pile) {
    std::vector<SceneNode*> nodes;
    for (CardId id : pile)
        if (SceneNode* n = CardNode(id)) nodes.push_back(n);
    return nodes;
}

CoreCard CurrentFight::CardOf(const Card* card) {
    if (!card) return {};
    return {&FightKinds::Of(card->type), card->manaCost, card->effectValue};
}

void CurrentFight::Deal(CardNodes nodes) {
    Fight& fight = TheFight();
    fight.cards = std::move(nodes);
    fight.dealt.clear();
    for (const Handle<SceneNode>& h : fight.cards) {
        const SetCard* view = h ? h->GetComponent<SetCard>() : nullptr;
        // A gone node or one without a view still adds an empty card. Skipping the second of three
        // would give the third card id 1 instead of 2.
        fight.dealt.push_back(CardOf(view ? view->card : nullptr));
    }
    FightRules::Deal(fight.state, fight.dealt);
}

void CurrentFight::DropGoneCards() {
    Fight& fight = TheFight();
    // The slot stays empty after the removal, so a later call passes the same id to
    // FightRules::Remove again.
    for (std::size_t id = 0; id < fight.cards.size(); ++id)
        if (!fight.cards[id]) FightRules::Remove(fight.state, static_cast<CardId>(id));
}

// References obtained from State() and Cards() stay valid, as the same object is assigned to, but
// they then show a default state and an empty list.
void CurrentFight::Clear() { TheFight() = Fight{}; }

}  // namespace dm
