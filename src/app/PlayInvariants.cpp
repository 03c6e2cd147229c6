/*
 * Checks the state of the running game against its rules and returns a sentence for each one
 * broken. Check runs the card, stat and scene checks in turn on one list, then adds the routines
 * whose owners are gone. The scene check compares with the root nodes stored by the previous call,
 * so one object must be kept from frame to frame.
 */
#include "app/PlayInvariants.h"

#include <algorithm>

#include "fight/Deck.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightLimits.h"
#include "fight/FightManager.h"
#include "fight/MainCharStatsManager.h"
#include "platform/scene/Routine.h"
#include "platform/scene/World.h"

namespace dm {

std::vector<std::string> PlayInvariants::Check() {
    std::vector<std::string> broken;
    CheckCards(broken);
    CheckStats(broken);
    CheckScenes(broken);
    if (std::size_t n = RoutinesHeldForGoneOwners())
        broken.push_back(std::to_string(n) + " routines or delayed calls are held for behaviours that are gone");
    return broken;
}

void PlayInvariants::CheckCards(std::vector<std::string>& broken) const {
    Deck* deck = World::Get().FindObjectOfType<Deck>(true);
    // Outside a fight there is no deck and nothing to check.
    if (!deck) return;
    const FightState& s = CurrentFight::State();
    for (CardId id = 0; id < deck->StartingDeck().size(); ++id) {
        const SceneNode* card = CurrentFight::CardNode(id);
        if (!card) continue;
        auto count = [id](const std::vector<CardId>& pile) { return std::count(pile.begin(), pile.end(), id); };
        const auto n = count(s.deck) + count(s.discard) + count(s.hand);
        // Zero means the card was lost, two or more that it was duplicated, within one pile or
        // across them.
        if (n != 1)
            broken.push_back("the card " + card->Name() + " is in " + std::to_string(n) + " piles, not in one");
    }
}

void PlayInvariants::CheckStats(std::vector<std::string>& broken) const {
    if (MainCharStatsManager* player = FightManager::MainChar()) {
        if (player->CurrentMana() < 0 || player->CurrentMana() > player->BaseMana())
            broken.push_back("the player has " + std::to_string(player->CurrentMana()) + " mana, outside 0 to " +
                             std::to_string(player->BaseMana()));
    }
    // Life never passes its maximum, and falls at most one blow below zero: the fight ends there.
    for (CharStatsManager* who : {static_cast<CharStatsManager*>(FightManager::MainChar()),
                                  static_cast<CharStatsManager*>(FightManager::EnnemyChar())}) {
        if (who && (who->CurrentHp() > who->Health().maxHp || who->CurrentHp() < -kMaxEffect))
            broken.push_back(who->Node()->Name() + " has " + std::to_string(who->CurrentHp()) + " life of " +
                             std::to_string(who->Health().maxHp));
    }
}

void PlayInvariants::CheckScenes(std::vector<std::string>& broken) {
    World& world = World::Get();
    const std::vector<Scene*> scenes = world.LoadedScenes();
    if (scenes.size() != 2) broken.push_back(std::to_string(scenes.size()) + " scenes loaded; one and the survivors");
    // A root of the last frame still live sits in a loaded scene: a load retires the scene before.
    for (ObjectId id : lastRoots_) {
        // Ids are kept instead of pointers because a root may have been destroyed since; the
        // lookup then gives null. The cast holds because only the ids of SceneNodes are stored.
        auto* left = static_cast<SceneNode*>(Object::FindLive(id));
        if (left && std::find(scenes.begin(), scenes.end(), left->GetScene()) == scenes.end())
            broken.push_back("the node " + left->Name() + " outlived its scene");
    }
    // Refilled from the scenes loaded now, for the next call; on the first call the list is empty
    // and no node is compared.
    lastRoots_.clear();
    for (Scene* s : scenes)
        for (SceneNode* root : s->Roots()) lastRoots_.push_back(root->GetInstanceID());
}

}  // namespace dm
