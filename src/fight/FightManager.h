#pragma once
// Runs one fight: finds the combatants, draws the hand, shows the enemy's intent, applies the
// cards played, plays the enemy's turn and ends the fight on a winning or losing screen.
#include <optional>

#include "core/Singleton.h"
#include "fight/AiPattern.h"
#include "fight/Card.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightCore.h"
#include "fight/FightKinds.h"
#include "fight/MainCharStatsManager.h"
#include "platform/ui/Image.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace dm {

class FightFeedBackManager;

class FightManager final : public Singleton<FightManager> {
public:
    FightManager() { SetProcessing(Processing::kWithFrames); }
    Handle<SceneNode> firstCardTransform;
    Handle<FightFeedBackManager> fightFeedBackManager;
    Handle<SceneNode> aiCardObject;
    Handle<SceneNode> ghostCard;
    Handle<Image> aiCardArtwork;
    Handle<Text> aiCardName;
    Handle<Text> aiCardEffectValue;
    Handle<Image> aiCardKindIcon;  // the move's kind by its shape (a ColourBlindCue shows it)
    float delayTimeOnDrawCard = 0.4f;

    SceneNode* GhostCard() const { return ghostCard.Get(); }
    void SetGhostCard(SceneNode* node) { ghostCard = Handle<SceneNode>(node); }

    // The combatants of the current fight (found on the fight manager's first frame).
    static MainCharStatsManager* MainChar() { return _mainChar.Get(); }
    static EnnemyCharStatsManager* EnnemyChar() { return _ennemyChar.Get(); }

    // A card released above the line: true when played, false when the mana did not suffice.
    static bool OnCardPlayed(const Card* currentCard);
    // Whether a release above the line would play this card now.
    static bool WouldPlay(const Card* card);

    // The player acts only in their own turn and only until the fight ends; the turn buttons
    // also wait for the whole hand to arrive, so a double press cannot stack two hands.
    bool CardsPlayable() const { return _phase == FightPhase::PlayerTurn; }
    bool CanEndTurn() const { return CardsPlayable() && _drawsPending == 0; }
    bool CanRedraw() const;
    bool IsFightOver() const { return _phase == FightPhase::Won || _phase == FightPhase::Lost; }

    void OnIaTurn();
    void DiscardCardsDrawnAndDraw();

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<FightManager>& t);

private:
    static void HandleCardEffect(const Card& currentCard);
    // Moves the life the kind changes by `value` and, after a loss, asks whether the fight is
    // over; false when the kind changes nobody's life.
    static bool ApplyKind(const KindMeaning& kind, int value);
    static void CheckEndfightAiWin();
    static void CheckEndfightPlayerWin();
    static void ShowEndScreen(bool won);
    static void HideHand();
    static void LeaveAfterTheEnd();

    void LoadMainChar();
    void LoadEnnemy();
    void OnDrawPhase();
    TimedRoutine OnDrawCard(int i);
    void OnDiscardPhase();
    void FromDiscardPileToDeck();
    void AiDisplayCard(const AiPattern* currentPattern);
    void CreateTextFeedback(const AiPattern* pattern);
    void OnAiEndTurn();

    // Refusal for lack of mana: the sound, and the mana display's feedback.
    static void RefuseForMana();
    void EndFight(bool won);
    void RefreshButtons();
    // The hand's anchor moves with the screen's shape (a phone turned, a window resized); the
    // cards in hand move with it, so they stay where a fresh deal would put them.
    void FollowHandAnchor();

    FightPhase _phase = FightPhase::PlayerTurn;
    int _drawsPending = 0;
    std::optional<Vec3> _handAnchorSeen;

    static inline Handle<MainCharStatsManager> _mainChar;
    static inline Handle<EnnemyCharStatsManager> _ennemyChar;
};

}  // namespace dm
