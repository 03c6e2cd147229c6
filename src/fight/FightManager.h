#pragma once
// Runs one fight: finds the combatants, draws the hand, shows the enemy's intent, plays the
// cards released, plays the enemy's turn and ends the fight on a winning or losing screen. The
// fight's rules (FightRules, over CurrentFight's state) decide each step; this gives it its
// timing, its log lines, sounds and trace, and shows it.
#include <optional>

#include "core/Singleton.h"
#include "fight/AiPattern.h"
#include "fight/Card.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/CurrentFight.h"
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

    // A card node of the hand released above the line: true when played, false when the rules
    // refused it (the mana did not suffice, or it cannot be played now).
    static bool OnCardPlayed(const SceneNode* card);
    // Whether a release above the line would play this card node now.
    static bool WouldPlay(const SceneNode* card);

    // The player acts only in their own turn and only until the fight ends; the turn buttons
    // also wait for the whole hand to arrive, so a double press cannot stack two hands.
    bool CardsPlayable() const { return CurrentFight::State().phase == FightPhase::PlayerTurn; }
    bool CanEndTurn() const { return CardsPlayable() && _drawsPending == 0; }
    bool CanRedraw() const;
    bool IsFightOver() const { return CurrentFight::State().Over(); }

    void OnIaTurn();
    void DiscardCardsDrawnAndDraw();

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<FightManager>& t);

private:
    // What the rules did with a kind's value: the life it changed in the trace, or the line
    // `unknown` when it changes nobody's; and, when that ended the fight, the end.
    static void ShowEffect(const KindMeaning& kind, bool wasOver, const char* unknown);
    static void ShowTheEnd();
    static void ShowEndScreen(bool won);
    static void HideHand();
    static void LeaveAfterTheEnd();

    void LoadMainChar();
    void LoadEnnemy();
    void OnDrawPhase();
    TimedRoutine OnDrawCard(int i);
    // The hand the rules just discarded (`count` cards, now the discard pile's last), hidden.
    void OnDiscardPhase(std::size_t count);
    void AiDisplayCard(const AiPattern* currentPattern);
    void CreateTextFeedback(const AiPattern* pattern);
    void OnAiEndTurn();

    // Refusal for lack of mana: the sound, and the mana display's feedback.
    static void RefuseForMana();
    void EndFight();
    void RefreshButtons();
    // The hand's anchor moves with the screen's shape (a phone turned, a window resized); the
    // cards in hand move with it, so they stay where a fresh deal would put them.
    void FollowHandAnchor();

    int _drawsPending = 0;
    std::optional<Vec3> _handAnchorSeen;

    static inline Handle<MainCharStatsManager> _mainChar;
    static inline Handle<EnnemyCharStatsManager> _ennemyChar;
};

}  // namespace dm
