/*
 * Copies the campaign's shared figures into text labels. The last figures written are kept and
 * compared with the current ones each frame, and a difference in any of them rewrites every label.
 */
#include "core/CampaignStatsDisplay.h"

#include <string>

#include "fight/Deck.h"

namespace dm {
namespace {
void Write(const Handle<Text>& label, int value) {
    if (Text* text = label.Get()) text->text = std::to_string(value);
}
}  // namespace

void CampaignStatsDisplay::Describe(TypeBuilder<CampaignStatsDisplay>& t) {
    t.Field("fightsWonLabel", &CampaignStatsDisplay::fightsWonLabel)
        .Field("fightsLostLabel", &CampaignStatsDisplay::fightsLostLabel)
        .Field("turnsLabel", &CampaignStatsDisplay::turnsLabel)
        .Field("cardsPlayedLabel", &CampaignStatsDisplay::cardsPlayedLabel)
        .Field("cardsChosenLabel", &CampaignStatsDisplay::cardsChosenLabel)
        .Field("deckSizeLabel", &CampaignStatsDisplay::deckSizeLabel);
}

// Needed even when nothing has happened yet: a fresh campaign equals the default `_shown`, so
// OnUpdate alone would leave the labels with their authored text.
void CampaignStatsDisplay::OnStart() { Show(); }

void CampaignStatsDisplay::OnUpdate() {
    if (!(CampaignStats::Current() == _shown)) Show();
}

void CampaignStatsDisplay::Show() {
    _shown = CampaignStats::Current();
    Write(fightsWonLabel, _shown.fightsWon);
    Write(fightsLostLabel, _shown.fightsLost);
    Write(turnsLabel, _shown.turns);
    Write(cardsPlayedLabel, _shown.cardsPlayed);
    const int chosen = static_cast<int>(_shown.deckAdditions.size());
    Write(cardsChosenLabel, chosen);
    // The deck's size is derived, not counted: 10 starting templates and 3 additions show as 13.
    Write(deckSizeLabel, static_cast<int>(Deck::StartingTemplates().size()) + chosen);
}

}  // namespace dm
