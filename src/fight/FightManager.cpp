/*
 * Joins the fight's rules to its nodes: each step calls FightRules on the shared CurrentFight
 * state, then shows what changed. OnStart finds the combatants and deals the first hand; after
 * that OnCardPlayed, OnIaTurn and DiscardCardsDrawnAndDraw drive the player's side, and OnIaTurn
 * schedules OnAiEndTurn, which shows the next intent and deals again. Since the rules change the
 * state at once, the hand's size and whether the fight was already over are read before the call
 * that may change them. A step that ends the fight goes through ShowEffect to ShowTheEnd.
 */
#include "fight/FightManager.h"
#include "fight/FightLimits.h"

#include "audio/AudioManager.h"
#include "fight/CardController.h"
#include "fight/FightFeedBackManager.h"
#include "fight/FightKinds.h"
#include "fight/FightLinks.h"
#include "fight/HUD.h"
#include "fight/NoManaFeedback.h"
#include "fight/SetCard.h"
#include "fight/SharedRandom.h"
#include "fight/TextFeedback.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace dm {

namespace {
// An empty key means no sound, and without an audio manager the fight goes on in silence.
void PlaySound(const std::string& key) {
    if (key.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEvent(key, AudioLayers::gameSound);
}
}  // namespace

// The names given to Operation are the ones used to call by name: OnIaTurn passes "OnAiEndTurn" to
// Invoke, so the two strings must stay equal.
void FightManager::Describe(TypeBuilder<FightManager>& t) {
    t.Field("firstCardTransform", &FightManager::firstCardTransform)
        .Field("fightFeedBackManager", &FightManager::fightFeedBackManager)
        .Field("aiCardObject", &FightManager::aiCardObject)
        .Field("ghostCard", &FightManager::ghostCard)
        .Field("aiCardArtwork", &FightManager::aiCardArtwork)
        .Field("aiCardName", &FightManager::aiCardName)
        .Field("aiCardEffectValue", &FightManager::aiCardEffectValue)
        .Field("aiCardKindIcon", &FightManager::aiCardKindIcon)
        .Field("delayTimeOnDrawCard", &FightManager::delayTimeOnDrawCard, 0.0f, kMaxFightDelay)
        .Operation("OnIaTurn", &FightManager::OnIaTurn)
        .Operation("DiscardCardsDrawnAndDraw", &FightManager::DiscardCardsDrawnAndDraw)
        .Operation("OnAiEndTurn", &FightManager::OnAiEndTurn);
}

void FightManager::OnCreate() { FightRules::FirstTurn(CurrentFight::State()); }

// The combatants come first: OnDrawPhase deals nothing without a player, and the intent is read
// from the enemy.
void FightManager::OnStart() {
    LoadMainChar();
    LoadEnnemy();
    OnDrawPhase();
    AiDisplayCard(_ennemyChar ? _ennemyChar->PatternChosen() : nullptr);
}

void FightManager::OnLateUpdate() { FollowHandAnchor(); }

// Moves the hand by the anchor's own displacement. If the anchor goes from x = 2 to x = 5, each
// card's controller receives (3, 0, 0). The first call has nothing to compare with and only
// records the place.
void FightManager::FollowHandAnchor() {
    SceneNode* anchor = firstCardTransform.Get();
    if (!anchor) return;
    const Vec3 now = anchor->Position();
    if (_handAnchorSeen && *_handAnchorSeen != now)
        for (CardId id : CurrentFight::State().hand)
            if (SceneNode* card = CurrentFight::CardNode(id))
                if (auto* controller = card->GetComponent<CardController>()) controller->FollowHome(now - *_handAnchorSeen);
    // Recorded at each call, so one displacement is passed on once and not again at the next
    // frame.
    _handAnchorSeen = now;
}

void FightManager::LoadMainChar() { _mainChar = Handle<MainCharStatsManager>(Node()->GetComponentInChildren<MainCharStatsManager>()); }

void FightManager::LoadEnnemy() {
    _ennemyChar = Handle<EnnemyCharStatsManager>(Node()->GetComponentInChildren<EnnemyCharStatsManager>());
}

// Starts one routine per card, each with its own wait. With a delay of 0.4 s and three cards, they
// arrive after 0.4, 0.8 and 1.2 s.
void FightManager::OnDrawPhase() {
    if (!_mainChar) return;
    CurrentFight::DropGoneCards();
    FightState& s = CurrentFight::State();
    const std::size_t deckBefore = s.deck.size();
    const int count = FightRules::BeginDraw(s);
    Log::Info("cardDraw" + std::to_string(count));
    Log::Info("CurrentDeckCount before draw : " + std::to_string(deckBefore));
    for (int i = 0; i < count; ++i) {
        // Counted before the wait begins, so CanEndTurn is already false when RefreshButtons runs
        // below.
        ++_drawsPending;
        StartRoutine(OnDrawCard(i));
    }
    RefreshButtons();
}

void FightManager::RefreshButtons() {
    if (auto* feedback = fightFeedBackManager.Get()) feedback->RefreshButtons();
}

TimedRoutine FightManager::OnDrawCard(int i) {
    co_await Seconds{delayTimeOnDrawCard * static_cast<float>(i + 1)};
    // Lowered ahead of the early exits: an empty deck or a card without a node must not leave the
    // turn buttons waiting.
    --_drawsPending;
    CurrentFight::DropGoneCards();
    FightState& s = CurrentFight::State();
    if (s.deck.empty()) co_return;
    // Brings the cards already in hand up to the anchor before the new one joins them. Otherwise a
    // pending displacement would later shift the new card too, although it is placed from the
    // anchor's current position.
    FollowHandAnchor();
    SharedRandom random;
    SceneNode* card = CurrentFight::CardNode(static_cast<CardId>(FightRules::DrawOne(s, random)));
    if (!card) co_return;
    Vec3 first = firstCardTransform ? firstCardTransform->Position() : Vec3{0, 0, 0};
    // Cards stand 1.2 units apart by their index in this deal: the fourth, i = 3, is 3.6 to the
    // right of the anchor.
    Vec3 place{first.x + 1.2f * static_cast<float>(i), first.y, first.z};
    card->SetPosition(place);
    card->SetRotation(Quat{1, 0, 0, 0});
    if (auto* controller = card->GetComponent<CardController>()) controller->SetCardStartingPosition(place);
    card->SetActive(true);
}

void FightManager::OnDiscardPhase(std::size_t count) {
    Log::Info("currentcard Drawn" + std::to_string(count));
    const std::vector<CardId>& discard = CurrentFight::State().discard;
    // With 7 cards in the pile and a count of 5, indexes 2 to 6 are hidden. The min keeps the
    // unsigned subtraction from wrapping when the count exceeds the pile.
    for (std::size_t i = discard.size() - std::min(count, discard.size()); i < discard.size(); ++i)
        if (SceneNode* card = CurrentFight::CardNode(discard[i])) card->SetActive(false);
}

// A null pattern clears the display: no artwork, no icon and empty texts.
void FightManager::AiDisplayCard(const AiPattern* pattern) {
    const KindMeaning* kind = pattern ? &FightKinds::Of(pattern->PatternType()) : nullptr;
    if (Image* art = aiCardArtwork.Get()) {
        art->sprite = pattern ? pattern->SpritePattern() : nullptr;
        // An image without a sprite is switched off rather than drawn blank.
        art->SetEnabled(art->sprite != nullptr);
    }
    if (Text* name = aiCardName.Get()) name->text = pattern ? pattern->EffectName() : "";
    if (Text* value = aiCardEffectValue.Get()) {
        value->text = kind ? kind->Sign() + (" " + std::to_string(pattern->EffectValue())) : "";
        value->color = kind ? kind->Colour() : Rgba{1, 0, 0, 1};
    }
    if (Image* icon = aiCardKindIcon.Get()) icon->sprite = kind ? kind->Icon() : nullptr;
}

bool FightManager::CanRedraw() const {
    return CanEndTurn() && _mainChar && CurrentFight::State().mana >= kRedrawManaNeeded;
}

// Needs the same card and combatants as OnCardPlayed, but asks CanPlay instead of playing, so it
// can be called while a card is still held.
bool FightManager::WouldPlay(const SceneNode* card) {
    const std::optional<CardId> id = CurrentFight::IdOf(card);
    return id && _mainChar && _ennemyChar && FightRules::CanPlay(CurrentFight::State(), *id);
}

void FightManager::RefuseForMana() {
    PlaySound("NoMana");
    if (NoManaFeedback* feedback = NoManaFeedback::Instance()) feedback->Play();
}

bool FightManager::OnCardPlayed(const SceneNode* card) {
    const std::optional<CardId> id = CurrentFight::IdOf(card);
    MainCharStatsManager* player = _mainChar.Get();
    if (!id || !player || !_ennemyChar) return false;
    FightState& s = CurrentFight::State();
    // Read before Play, to tell a card that ends the fight from one played when it was already
    // over.
    const bool wasOver = s.Over();
    switch (FightRules::Play(s, *id)) {
    case PlayVerdict::NotNow: return false;
    case PlayVerdict::NoMana: RefuseForMana(); return false;
    case PlayVerdict::Played: break;
    }
    const SetCard* view = card->GetComponent<SetCard>();
    const KindMeaning& kind = *s.cards[*id].kind;
    Log::Info("Card played: " + (view && view->card ? view->card->cardName : std::string()));
    FightLinks::CountCardPlayed();
    PlaySound(kind.sound);
    // When this card ends the fight, the rules have already reset the live mana, so the trace
    // takes the value kept in `ended`.
    player->TraceMana(!wasOver && s.Over() ? s.ended.mana : s.mana);
    ShowEffect(kind, wasOver, "Type undefined");
    return true;
}

void FightManager::ShowEffect(const KindMeaning& kind, bool wasOver, const char* unknown) {
    if (kind.target == FightSide::Nobody) {
        Log::Info(unknown);
        return;
    }
    const FightState& s = CurrentFight::State();
    // True just for the move that ended the fight, so a later effect does not launch the end a
    // second time.
    const bool ended = !wasOver && s.Over();
    if (kind.target == FightSide::Player) {
        if (MainCharStatsManager* player = _mainChar.Get()) player->TraceLife(ended ? s.ended.hp : s.player.hp);
    } else if (EnnemyCharStatsManager* ennemy = _ennemyChar.Get()) {
        ennemy->TraceLife();
    }
    if (ended) ShowTheEnd();
}

void FightManager::OnIaTurn() {
    FightState& s = CurrentFight::State();
    FightLinks::CountTurnEnded();
    PlaySound("endTurn");
    if (auto* feedback = fightFeedBackManager.Get()) feedback->DisableEndTurnButton();
    // Taken before EndTurn moves the hand to the discard pile; OnDiscardPhase needs it to know how
    // many cards to hide.
    const std::size_t hand = s.hand.size();
    FightRules::EndTurn(s);
    OnDiscardPhase(hand);
    MainCharStatsManager* player = _mainChar.Get();
    EnnemyCharStatsManager* ennemy = _ennemyChar.Get();
    if (player) player->TraceMana();
    // Drawn again for a Random entry, so it may differ from the intent shown.
    const AiPattern* pattern = nullptr;
    if (ennemy && player) {
        const bool wasOver = s.Over();
        SharedRandom random;
        const CorePattern* move = FightRules::EnemyMove(s, random);
        // The rules return their own form of the move; MoveOf finds the authored pattern whose
        // value and sprite the floating text shows.
        pattern = ennemy->MoveOf(move);
        if (move) ShowEffect(*move->kind, wasOver, "Wrong pattern Type");
    }
    if (aiCardObject) aiCardObject->SetActive(false);
    CreateTextFeedback(pattern);
    // Leaves the enemy's effect on screen for 1.5 s. It is scheduled even when that move ended the
    // fight, which is why OnAiEndTurn checks for it first.
    Invoke("OnAiEndTurn", 1.5f);
    RefreshButtons();
}

void FightManager::CreateTextFeedback(const AiPattern* pattern) {
    if (!pattern) return;
    SceneNode* node = World::Get().CreateNode("text fx");
    node->SetPosition(aiCardObject ? aiCardObject->Position() : Vec3{0, 0, 0});
    const KindMeaning& kind = FightKinds::Of(pattern->PatternType());
    auto* feedback = node->AddComponent<TextFeedback>();
    feedback->PlayFeedback(std::to_string(pattern->EffectValue()), kind, false);
    // The move's own sprite is preferred, and the kind's icon stands in when it has none.
    feedback->MarkWith(pattern->SpritePattern() ? pattern->SpritePattern() : kind.Icon());
}

void FightManager::OnAiEndTurn() {
    if (IsFightOver()) return;  // the end screen stays alone: no new intent, no new hand
    FightRules::EndEnemyTurn(CurrentFight::State());
    EnnemyCharStatsManager* ennemy = _ennemyChar.Get();
    AiDisplayCard(ennemy ? ennemy->PatternChosen() : nullptr);
    if (auto* feedback = fightFeedBackManager.Get()) feedback->EnableEndTurnButton();
    if (aiCardObject) aiCardObject->SetActive(true);
    // Comes after the end-turn button is enabled, because its closing RefreshButtons then sees the
    // draws still pending.
    OnDrawPhase();
}

void FightManager::DiscardCardsDrawnAndDraw() {
    Log::Info("redraw");
    MainCharStatsManager* player = _mainChar.Get();
    if (!player) return;
    FightState& s = CurrentFight::State();
    const std::size_t hand = s.hand.size();
    // A refusal returns before the hand is hidden or dealt again, and is shown as a lack of mana.
    if (!FightRules::Redraw(s)) {
        RefuseForMana();
        return;
    }
    player->TraceMana();
    OnDiscardPhase(hand);
    OnDrawPhase();
}

// The rules have ended the fight and given the player their default life and base mana back.
void FightManager::ShowTheEnd() {
    const bool won = CurrentFight::State().phase == FightPhase::Won;
    if (won) Log::Info("fin du combat, victoire du joueur");
    // Must precede the traces and the end screen: the HUD then keeps the figures the fight ended
    // with instead of the restored ones.
    if (HUD* hud = HUD::Instance()) hud->KeepPlayerAsTheFightEnded();
    if (MainCharStatsManager* player = _mainChar.Get()) {
        player->TraceLife();
        player->TraceMana();
    }
    if (!won) Log::Info("fin du combat, défaite du joueur");
    ShowEndScreen(won);
    TextFeedback::LandAll();
    HideHand();
    FightLinks::CountFightEnd(won);
    if (FightLinks::HasGameManager()) {
        if (won) FightLinks::SetFightWinInSaveFile();
        LeaveAfterTheEnd();
    }
}

// A campaign's end screen asks the player where to go; a fight with no map waiting for it goes
// back by itself.
void FightManager::LeaveAfterTheEnd() {
    if (!FightLinks::InCampaign()) FightLinks::LoadMapSceneAfter(3.0f);
}

void FightManager::EndFight() {
    StopAllRoutines();  // cards still on their way stay in the deck
    // The stopped routines can no longer lower the count themselves.
    _drawsPending = 0;
    if (aiCardObject) aiCardObject->SetActive(false);
    RefreshButtons();
}

void FightManager::ShowEndScreen(bool won) {
    // Draws are stopped before the screen opens, so no card arrives over it. The screen itself
    // needs a FightFeedBackManager on the node named "FightManager"; without one, none is
    // launched.
    if (FightManager* fight = Instance()) fight->EndFight();
    SceneNode* node = World::Get().FindNode("FightManager");
    auto* feedback = node ? node->GetComponent<FightFeedBackManager>() : nullptr;
    if (!feedback) return;
    if (won) feedback->LaunchWinningScreen();
    else feedback->LaunchLosingScreen();
}

void FightManager::HideHand() {
    // The cards are scaled to nothing, but stay active and remain in the hand.
    for (CardId id : CurrentFight::State().hand)
        if (SceneNode* card = CurrentFight::CardNode(id)) card->SetLocalScale({0, 0, 0});
}

}  // namespace dm
