/*
 * Creates the fight's card nodes and hands them to CurrentFight in one deal. The folder's
 * templates come first and the campaign's additions after them, and that order fixes the card ids.
 */
#include "fight/Deck.h"

#include "fight/FightLimits.h"
#include "fight/FightLinks.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/scene/World.h"

namespace dm {

void Deck::OnCreate() {
    CurrentFight::CardNodes cards;
    auto templates = StartingTemplates();
    // An empty folder does not stop the deal: the campaign's cards are still added, and without
    // those an empty list is dealt.
    if (templates.empty()) Log::Info("CardPrefabs loading error, no files found");
    for (NodeTemplate* t : templates) AddCard(*t, cards);
    // The campaign's rewards join the folder's cards, one card each.
    for (const std::string& path : FightLinks::DeckAdditions()) {
        if (auto* t = Assets::Load<NodeTemplate>(path)) AddCard(*t, cards);
        else Log::Error("Deck: the campaign's card \"" + path + "\" could not be loaded; it is left out");
    }
    CurrentFight::Deal(std::move(cards));
}

std::vector<NodeTemplate*> Deck::StartingTemplates() {
    return Resources::LoadAll<NodeTemplate>("CardPlayerPrefabs", kMaxDeckCards);
}

void Deck::AddCard(const NodeTemplate& t, CurrentFight::CardNodes& cards) {
    SceneNode* card = World::Get().Instantiate(t, Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
    // A failed instantiation adds no entry, so the next card takes that id and the ids have no
    // gaps.
    if (!card) return;
    card->SetActive(false);
    cards.emplace_back(card);
}

}  // namespace dm
