/*
 * Runs the reward step of a won campaign fight. OnEnable draws the offers and pairs them with the
 * card faces by index; Choose or Skip then settles the matter through Decide, and only after that
 * does Continue load the map. The _decided flag ties these together: it blocks a second choice, a
 * new draw and an early exit.
 */
#include "fight/VictoryRewards.h"

#include "fight/AiPatternsModel.h"
#include "fight/FightLinks.h"
#include "fight/RewardPool.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
void SetActive(const Handle<SceneNode>& node, bool active) {
    if (SceneNode* n = node.Get()) n->SetActive(active);
}
}  // namespace

void VictoryRewards::Describe(TypeBuilder<VictoryRewards>& t) {
    t.Field("plainPanel", &VictoryRewards::plainPanel)
        .Field("rewardsPanel", &VictoryRewards::rewardsPanel)
        .Field("offersParent", &VictoryRewards::offersParent)
        .Field("subtitle", &VictoryRewards::subtitle)
        .Field("skipButton", &VictoryRewards::skipButton)
        .Field("continueButton", &VictoryRewards::continueButton)
        .Operation("Choose", &VictoryRewards::Choose)
        .Operation("Skip", &VictoryRewards::Skip)
        .Operation("Continue", &VictoryRewards::Continue);
}

std::vector<SetCard*> VictoryRewards::Faces() const {
    return offersParent ? offersParent->GetComponentsInChildren<SetCard>(true) : std::vector<SetCard*>{};
}

void VictoryRewards::OnEnable() {
    const bool campaign = FightLinks::InCampaign();
    SetActive(plainPanel, !campaign);
    SetActive(rewardsPanel, campaign);
    // Enabling the screen again must not draw a second time: offers already made stay, and so does
    // a decision taken.
    if (!campaign || !_offers.empty() || _decided) return;
    AiPatternsModel* ennemy = FightLinks::NextEnnemy();
    if (ennemy && ennemy->rewards) _offers = ennemy->rewards->DrawOffers(RewardPool::kOffers);
    std::vector<SetCard*> faces = Faces();
    // Offers without a face to show them are dropped, so Choose cannot take a card the player
    // never saw: 3 drawn for 2 faces leaves 2.
    if (faces.size() < _offers.size()) _offers.resize(faces.size());
    std::string offered;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Faces beyond the offers are hidden: with 2 offers and 3 faces, the last one goes.
        const bool shown = i < _offers.size();
        faces[i]->Node()->SetActive(shown);
        if (!shown) continue;
        Card* card = CardOfTemplate(*_offers[i]);
        faces[i]->Show(card);
        offered += (offered.empty() ? "" : ", ") + (card ? card->cardName : _offers[i]->AssetPath());
    }
    // No enemy, no pool, an empty draw or no faces all end here. Deciding at once brings up the
    // continue button, without which the player would be stuck.
    if (_offers.empty()) {
        Decide("Point captured.");
        return;
    }
    Log::Info("rewards offered: " + offered);
    if (Text* t = subtitle.Get()) t->text = "Choose a card for your deck";
    SetActive(skipButton, true);
    SetActive(continueButton, false);
}

void VictoryRewards::Choose(int offer) {
    // The index counts from 0 in the order of the faces. Once a decision is made further calls do
    // nothing, so one screen adds at most one card.
    if (_decided || offer < 0 || offer >= static_cast<int>(_offers.size())) return;
    // The deck is given the template's asset path, which also serves as the name when the template
    // has no card.
    _chosen = _offers[static_cast<std::size_t>(offer)]->AssetPath();
    FightLinks::AddToDeck(_chosen);
    Card* card = CardOfTemplate(*_offers[static_cast<std::size_t>(offer)]);
    // The card taken moves to the middle face, alone.
    std::vector<SetCard*> faces = Faces();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Integer division picks face 1 of 3, or face 2 of 4.
        const bool middle = i == faces.size() / 2;
        faces[i]->Node()->SetActive(middle);
        if (middle) faces[i]->Show(card);
    }
    const std::string name = card ? card->cardName : _chosen;
    Log::Info("reward chosen: " + name);
    Decide(name + " joins your deck.");
}

void VictoryRewards::Skip() {
    if (_decided) return;
    for (SetCard* face : Faces()) face->Node()->SetActive(false);
    Log::Info("reward skipped");
    Decide("No card taken.");
}

// The common end of choosing, skipping and having nothing to offer; it sets the flag Continue
// waits for.
void VictoryRewards::Decide(const std::string& line) {
    _decided = true;
    if (Text* t = subtitle.Get()) t->text = line;
    SetActive(skipButton, false);
    SetActive(continueButton, true);
}

void VictoryRewards::Continue() {
    if (!_decided || _leaving) return;
    // Set before the load, so a second press does not ask for the map again.
    _leaving = true;
    FightLinks::LoadMapScene();
}

}  // namespace dm
