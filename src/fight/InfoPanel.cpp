/*
 * Answers look-ups during a fight by turning piles and enemy data into plain text and showing it
 * in one shared panel. Each Show method builds a heading and a body from the current state and
 * hands both to Open, which fills the labels, pauses time and registers with the back key. The
 * text is a snapshot, built once per call. Whether the panel node is active is the sole record of
 * being open, and Close relies on it to undo the pause once.
 */
#include "fight/InfoPanel.h"

#include <algorithm>
#include <map>

#include "core/BackKey.h"
#include "fight/AiPattern.h"
#include "fight/AiPatternsModel.h"
#include "fight/CurrentFight.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightKinds.h"
#include "fight/RaiseWhileHeld.h"
#include "fight/SetCard.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"

namespace dm {
namespace {

// "Strike ×2" a line, by name.
std::string CardsByName(const std::vector<CardId>& pile) {
    // The map merges cards of the same name and iterates in name order, so the pile's real order
    // is lost here. Two Strikes around one Guard come out as "Guard", then "Strike  ×2".
    std::map<std::string, int> counts;
    for (const SceneNode* node : CurrentFight::Nodes(pile))
        if (const SetCard* face = node->GetComponent<SetCard>(); face && face->card)
            ++counts[face->card->cardName];
    if (counts.empty()) return "No cards.";
    std::string text;
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : "\n") + name + (count > 1 ? "  \u00d7" + std::to_string(count) : "");
    return text;
}

std::string Cards(int n) { return std::to_string(n) + (n == 1 ? " card" : " cards"); }

}  // namespace

void InfoPanel::Describe(TypeBuilder<InfoPanel>& t) {
    t.Field("panel", &InfoPanel::panel)
        .Field("title", &InfoPanel::title)
        .Field("body", &InfoPanel::body)
        .Operation("ShowDrawPile", &InfoPanel::ShowDrawPile)
        .Operation("ShowDiscardPile", &InfoPanel::ShowDiscardPile)
        .Operation("ShowEnemyMoves", &InfoPanel::ShowEnemyMoves)
        .Operation("Close", &InfoPanel::Close);
}

void InfoPanel::OnStart() {
    // Hidden directly and not through Close, which would also lift a pause this panel never set.
    if (SceneNode* p = panel.Get()) p->SetActive(false);
}

// A panel that goes with its scene must not leave the game standing still.
void InfoPanel::OnDisable() { Close(); }

bool InfoPanel::IsOpen() const {
    const SceneNode* p = panel.Get();
    return p && p->ActiveSelf();
}

void InfoPanel::Open(const std::string& heading, const std::string& text) {
    SceneNode* p = panel.Get();
    // Tested before anything is written, so a refused call leaves labels, pause and panel as they
    // were.
    if (!p || RaiseWhileHeld::AnyHeld()) return;
    if (Text* t = title.Get()) t->text = heading;
    if (Text* t = body.Get()) t->text = text;
    // Only the step from closed to open pauses; changing the content of an open panel does not, so
    // a single Close matches any number of Opens.
    if (!IsOpen()) Time::SetPaused(true);
    p->SetActive(true);
    BackKey::Shown(this, [this] { return IsOpen(); }, [this] { Close(); });
}

void InfoPanel::ShowDrawPile() {
    const std::vector<CardId>& pile = CurrentFight::State().deck;
    Open("Draw pile: " + Cards(static_cast<int>(pile.size())), CardsByName(pile));
}

void InfoPanel::ShowDiscardPile() {
    const std::vector<CardId>& pile = CurrentFight::State().discard;
    Open("Discard pile: " + Cards(static_cast<int>(pile.size())), CardsByName(pile));
}

void InfoPanel::ShowEnemyMoves() {
    const EnnemyCharStatsManager* enemy = World::Get().FindObjectOfType<EnnemyCharStatsManager>();
    if (!enemy) return;
    const auto& moves = enemy->PatternList();
    std::string text = "Life " + std::to_string(enemy->CurrentHp()) + " / " + std::to_string(enemy->Health().maxHp);
    // The pattern index may run past the list and wraps: with 3 moves, index 4 marks the second
    // row. An empty list gives -1, which also avoids a modulo by zero.
    const int next = moves.empty() ? -1 : enemy->CurrentPatternIndex() % static_cast<int>(moves.size());
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        const std::string line = FightKinds::MoveLine(moves[static_cast<std::size_t>(i)], i + 1);
        text += "\n" + (i == next ? "<color=#ffc94a><b>NEXT  " + line + "</b></color>" : line);
    }
    const std::string who = enemy->patternsModel && !enemy->patternsModel->displayName.empty()
                                ? enemy->patternsModel->displayName
                                : "The enemy";
    Open(who + "'s moves", text);
}

void InfoPanel::Close() {
    // Without this return, closing an already closed panel, as OnDisable may do, would lift a
    // pause held by something else.
    if (!IsOpen()) return;
    panel.Get()->SetActive(false);
    Time::SetPaused(false);
}

}  // namespace dm
