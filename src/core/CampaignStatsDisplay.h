#pragma once
// Writes the campaign's figures into its labels (any of them may be left out), on its first
// frame and again whenever they change.
#include "core/CampaignStats.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CampaignStatsDisplay : public NodeBehaviour {
public:
    Handle<Text> fightsWonLabel;
    Handle<Text> fightsLostLabel;
    Handle<Text> turnsLabel;
    Handle<Text> cardsPlayedLabel;
    Handle<Text> cardsChosenLabel;
    Handle<Text> deckSizeLabel;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<CampaignStatsDisplay>& t);

private:
    void Show();

    CampaignStats _shown;
};

}  // namespace dm
