#pragma once
// The victory screen of a campaign's fight: up to three cards of the beaten enemy's reward pool,
// drawn with the game's generator, one of which the player may add to the deck, or SKIP; then
// CONTINUE goes back to the map. A fight that runs on its own shows its plain panel instead.
#include <string>
#include <vector>

#include "fight/SetCard.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/ui/Text.h"

namespace dm {

class VictoryRewards final : public NodeBehaviour {
public:
    Handle<SceneNode> plainPanel;    // shown outside a campaign
    Handle<SceneNode> rewardsPanel;  // shown in a campaign
    Handle<SceneNode> offersParent;  // its SetCards, in order, show the offers
    Handle<Text> subtitle;
    Handle<SceneNode> skipButton;
    Handle<SceneNode> continueButton;

    const std::vector<NodeTemplate*>& Offers() const { return _offers; }
    // The card taken, or empty: none yet, or skipped.
    const std::string& Chosen() const { return _chosen; }
    bool Decided() const { return _decided; }

    void Choose(int offer);
    void Skip();
    void Continue();

    void OnEnable() override;
    static void Describe(TypeBuilder<VictoryRewards>& t);

private:
    std::vector<SetCard*> Faces() const;
    void Decide(const std::string& line);

    std::vector<NodeTemplate*> _offers;
    std::string _chosen;
    bool _decided = false;
    bool _leaving = false;
};

}  // namespace dm
