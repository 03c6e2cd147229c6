/*
 * Fills the card from a point's enemy and holds that point in _point until Fight or Back lets it
 * go. Show stops the map's clicks and Close allows them again; Fight and Back go through Close and
 * do nothing unless the card shows. Fight then hands the point to its discover state, which starts
 * the fight.
 */
#include "map/FightCard.h"

#include "core/BackKey.h"
#include "fight/AiPatternsModel.h"
#include "fight/FightKinds.h"
#include "fight/RewardPool.h"
#include "map/GameManager.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void FightCard::Describe(TypeBuilder<FightCard>& t) {
    t.Field("panel", &FightCard::panel)
        .Field("portrait", &FightCard::portrait)
        .Field("nameLabel", &FightCard::nameLabel)
        .Field("lifeLabel", &FightCard::lifeLabel)
        .Field("movesLabel", &FightCard::movesLabel)
        .Field("rewardLabel", &FightCard::rewardLabel)
        .Operation("Fight", &FightCard::Fight)
        .Operation("Back", &FightCard::Back);
}

std::string FightCard::Moves(const AiPatternsModel& ennemy) {
    std::string out;
    const auto& moves = ennemy.Patterns();
    for (std::size_t i = 0; i < moves.size(); ++i)
        out += (i == 0 ? "" : "\n") + FightKinds::MoveLine(moves[i], static_cast<int>(i) + 1);
    return out;
}

bool FightCard::Show(PointStateMachine* point) {
    SceneNode* shown = panel.Get();
    AiPatternsModel* ennemy = point ? point->EnnemyPattern() : nullptr;
    if (!shown || !ennemy) return false;
    // A second call while the card shows keeps the first point and its texts, and still reports
    // success.
    if (IsShown()) return true;
    _point = Handle<PointStateMachine>(point);
    if (Image* p = portrait.Get()) {
        p->sprite = ennemy->portrait;
        // Without a portrait the image is disabled, as an enabled one would have no sprite to
        // draw.
        p->SetEnabled(ennemy->portrait != nullptr);
    }
    if (Text* t = nameLabel.Get()) t->text = ennemy->displayName;
    if (Text* t = lifeLabel.Get()) t->text = "Life " + std::to_string(ennemy->AiLifeMax());
    if (Text* t = movesLabel.Get()) t->text = Moves(*ennemy);
    if (Text* t = rewardLabel.Get())
        t->text = ennemy->rewards ? "Reward: 1 of " + std::to_string(RewardPool::kOffers) + " cards" : "Reward: the point";
    shown->SetActive(true);
    if (GameManager* manager = GameManager::Instance()) manager->SetIsClickable(false);
    BackKey::Shown(this, [this] { return IsShown(); }, [this] { Back(); });
    return true;
}

bool FightCard::IsShown() const { return panel && panel->ActiveSelf(); }

// Sets clicks to true outright and does not restore an earlier value, unlike DeckViewer::Close.
void FightCard::Close() {
    if (SceneNode* shown = panel.Get()) shown->SetActive(false);
    if (GameManager* manager = GameManager::Instance()) manager->SetIsClickable(true);
}

void FightCard::Fight() {
    if (!IsShown()) return;
    // Read out before _point is cleared below, since the fight starts only after the card has let
    // go of it.
    PointStateMachine* point = _point.Get();
    Close();
    _point = {};
    // Tested again because the point may have gone or left its discovered state while the card was
    // open.
    if (point && point->IsDiscover() && point->m_discover) point->m_discover->StartFight(point);
}

void FightCard::Back() {
    if (!IsShown()) return;
    Close();
    _point = {};
}

}  // namespace dm
