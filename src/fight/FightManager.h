#pragma once
// Runs one fight: finds the combatants, draws the hand, shows the enemy's intent, applies the
// cards played, plays the enemy's turn and ends the fight on a winning or losing screen.
#include "core/Singleton.h"
#include "fight/AiPattern.h"
#include "fight/Card.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/MainCharStatsManager.h"
#include "platform/ui/Image.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace dm {

class FightFeedBackManager;

class FightManager : public Singleton<FightManager> {
public:
    Handle<SceneNode> firstCardTransform;
    Handle<FightFeedBackManager> fightFeedBackManager;
    Handle<SceneNode> aiCardObject;
    Handle<SceneNode> ghostCard;
    Handle<Image> aiCardArtwork;
    Handle<Text> aiCardName;
    Handle<Text> aiCardEffectValue;
    float delayTimeOnDrawCard = 0.4f;

    SceneNode* GhostCard() const { return ghostCard.Get(); }
    void SetGhostCard(SceneNode* node) { ghostCard = Handle<SceneNode>(node); }

    // The combatants of the current fight (found on the fight manager's first frame).
    static MainCharStatsManager* MainChar() { return _mainChar.Get(); }
    static EnnemyCharStatsManager* EnnemyChar() { return _ennemyChar.Get(); }

    // A card released above the line: true when played, false when the mana did not suffice.
    static bool OnCardPlayed(const Card* currentCard);

    void OnIaTurn();
    void DiscardCardsDrawnAndDraw();

    void OnStart() override;
    static void Describe(TypeBuilder<FightManager>& t);

private:
    static void HandleCardEffect(const Card& currentCard);
    static void CheckEndfightAiWin();
    static void CheckEndfightPlayerWin();
    static void ShowEndScreen(bool won);
    static void HideHand();

    void LoadMainChar();
    void LoadEnnemy();
    void OnDrawPhase();
    TimedRoutine OnDrawCard(int i);
    void OnDiscardPhase();
    void FromDiscardPileToDeck();
    void AiDisplayCard(const AiPattern* currentPattern);
    void CreateTextFeedback(const AiPattern* pattern);
    void OnAiEndTurn();

    static inline Handle<MainCharStatsManager> _mainChar;
    static inline Handle<EnnemyCharStatsManager> _ennemyChar;
};

}  // namespace dm
