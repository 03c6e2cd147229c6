#pragma once
// The cards of the fight: one inactive card node per template of the resource folder
// "CardPlayerPrefabs" and per card the campaign added, dealt to the fight (CurrentFight), whose
// piles of card ids stand for these nodes.
#include "fight/CurrentFight.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class NodeTemplate;

class Deck : public NodeBehaviour {
public:
    // Every card node made for this fight, in creation order (a node's index is its card id).
    const CurrentFight::CardNodes& StartingDeck() const { return CurrentFight::Cards(); }

    void OnCreate() override;
    // The cards every fight deals before the campaign's rewards: one a file of the folder.
    static std::vector<NodeTemplate*> StartingTemplates();

private:
    static void AddCard(const NodeTemplate& t, CurrentFight::CardNodes& cards);
};

}  // namespace dm
