/*
 * Builds the fight's draw pile from the card templates, one inactive node each, after emptying all
 * the piles. The three shared piles are static and outlast any one Deck, so without that step they
 * would still hold an earlier fight's cards.
 */
#include "fight/Deck.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/scene/World.h"

namespace dm {

void Deck::ClearPiles() {
    CurrentDeck.clear();
    DiscardDeck.clear();
    CurrentCardsDrawn.clear();
}

void Deck::OnCreate() {
    _startingDeck.clear();
    ClearPiles();
    auto templates = Resources::LoadAll<NodeTemplate>("CardPlayerPrefabs");
    if (templates.empty()) {
        Log::Info("CardPrefabs loading error, no files found");
        return;
    }
    for (NodeTemplate* t : templates) {
        SceneNode* card = World::Get().Instantiate(*t, Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
        if (!card) continue;
        card->SetActive(false);
        _startingDeck.emplace_back(card);
        CurrentDeck.emplace_back(card);
    }
}

}  // namespace dm
