#include "fight/FightManager.h"
#include "fight/FightLimits.h"

#include "audio/AudioManager.h"
#include "fight/CardController.h"
#include "fight/Deck.h"
#include "fight/FightFeedBackManager.h"
#include "fight/FightKinds.h"
#include "fight/FightLinks.h"
#include "fight/HUD.h"
#include "fight/NoManaFeedback.h"
#include "fight/SharedRandom.h"
#include "fight/TextFeedback.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace dm {

namespace {
void PlaySound(const std::string& key) {
    if (key.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEvent(key, AudioLayers::gameSound);
}
}  // namespace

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

void FightManager::OnStart() {
    LoadMainChar();
    LoadEnnemy();
    OnDrawPhase();
    AiDisplayCard(_ennemyChar ? _ennemyChar->PatternChosen() : nullptr);
}

void FightManager::OnUpdate() { FollowHandAnchor(); }

void FightManager::FollowHandAnchor() {
    SceneNode* anchor = firstCardTransform.Get();
    if (!anchor) return;
    const Vec3 now = anchor->Position();
    if (_handAnchorSeen && *_handAnchorSeen != now)
        for (auto& card : Deck::CurrentCardsDrawn)
            if (auto* controller = card ? card->GetComponent<CardController>() : nullptr)
                controller->FollowHome(now - *_handAnchorSeen);
    _handAnchorSeen = now;
}

void FightManager::LoadMainChar() { _mainChar = Handle<MainCharStatsManager>(Node()->GetComponentInChildren<MainCharStatsManager>()); }

void FightManager::LoadEnnemy() {
    _ennemyChar = Handle<EnnemyCharStatsManager>(Node()->GetComponentInChildren<EnnemyCharStatsManager>());
}

void FightManager::OnDrawPhase() {
    MainCharStatsManager* player = _mainChar.Get();
    if (!player) return;
    int count = player->BaseNbCardDraw() - static_cast<int>(Deck::CurrentCardsDrawn.size());
    Log::Info("cardDraw" + std::to_string(count));
    Log::Info("CurrentDeckCount before draw : " + std::to_string(Deck::CurrentDeck.size()));
    if (static_cast<int>(Deck::CurrentDeck.size()) < count) FromDiscardPileToDeck();
    for (int i = 0; i < count; ++i) {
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
    --_drawsPending;
    std::erase_if(Deck::CurrentDeck, [](const Handle<SceneNode>& h) { return !h.Get(); });
    if (Deck::CurrentDeck.empty()) co_return;
    FollowHandAnchor();
    SharedRandom random;
    FightRules::TakeAtRandom(Deck::CurrentDeck, Deck::CurrentCardsDrawn, random);
    SceneNode* card = Deck::CurrentCardsDrawn.back().Get();
    Vec3 first = firstCardTransform ? firstCardTransform->Position() : Vec3{0, 0, 0};
    Vec3 place{first.x + 1.2f * static_cast<float>(i), first.y, first.z};
    card->SetPosition(place);
    card->SetRotation(Quat{1, 0, 0, 0});
    if (auto* controller = card->GetComponent<CardController>()) controller->SetCardStartingPosition(place);
    card->SetActive(true);
}

void FightManager::FromDiscardPileToDeck() { FightRules::Refill(Deck::CurrentDeck, Deck::DiscardDeck); }

void FightManager::OnDiscardPhase() {
    Log::Info("currentcard Drawn" + std::to_string(Deck::CurrentCardsDrawn.size()));
    for (auto& card : Deck::CurrentCardsDrawn) {
        if (!card) continue;
        Deck::DiscardDeck.push_back(card);
        card->SetActive(false);
    }
    Deck::CurrentCardsDrawn.clear();
}

void FightManager::AiDisplayCard(const AiPattern* pattern) {
    const KindMeaning* kind = pattern ? &FightKinds::Of(pattern->PatternType()) : nullptr;
    if (Image* art = aiCardArtwork.Get()) {
        art->sprite = pattern ? pattern->SpritePattern() : nullptr;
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
    MainCharStatsManager* player = _mainChar.Get();
    return CanEndTurn() && player && player->CurrentMana() >= kRedrawManaNeeded;
}

bool FightManager::WouldPlay(const Card* card) {
    FightManager* fight = Instance();
    MainCharStatsManager* player = _mainChar.Get();
    return card && player && fight && fight->CardsPlayable() && player->CurrentMana() - card->manaCost >= 0;
}

void FightManager::RefuseForMana() {
    PlaySound("NoMana");
    if (NoManaFeedback* feedback = NoManaFeedback::Instance()) feedback->Play();
}

bool FightManager::OnCardPlayed(const Card* currentCard) {
    MainCharStatsManager* player = _mainChar.Get();
    FightManager* fight = Instance();
    if (!currentCard || !player || (fight && !fight->CardsPlayable())) return false;
    if (player->CurrentMana() - currentCard->manaCost < 0) {
        RefuseForMana();
        return false;
    }
    Log::Info("Card played: " + currentCard->cardName);
    FightLinks::CountCardPlayed();
    PlaySound(FightKinds::Of(currentCard->type).sound);
    HandleCardEffect(*currentCard);
    return true;
}

void FightManager::HandleCardEffect(const Card& card) {
    MainCharStatsManager* player = _mainChar.Get();
    player->OnManaLoss(card.manaCost);
    if (!ApplyKind(FightKinds::Of(card.type), card.effectValue)) Log::Info("Type undefined");
}

bool FightManager::ApplyKind(const KindMeaning& kind, int value) {
    if (kind.target == FightSide::Nobody) return false;
    const bool onPlayer = kind.target == FightSide::Player;
    CharStatsManager* target = onPlayer ? static_cast<CharStatsManager*>(_mainChar.Get()) : _ennemyChar.Get();
    if (!target) return true;
    if (kind.gain) {
        target->OnHpGain(value);
        return true;
    }
    target->OnHpLoss(value);
    if (onPlayer) CheckEndfightAiWin();
    else CheckEndfightPlayerWin();
    return true;
}

void FightManager::OnIaTurn() {
    if (!IsFightOver()) _phase = FightPhase::EnemyTurn;
    FightLinks::CountTurnEnded();
    PlaySound("endTurn");
    if (auto* feedback = fightFeedBackManager.Get()) feedback->DisableEndTurnButton();
    OnDiscardPhase();
    MainCharStatsManager* player = _mainChar.Get();
    EnnemyCharStatsManager* ennemy = _ennemyChar.Get();
    if (player) player->OnEndTurn();
    // Drawn again for a Random entry, so it may differ from the intent shown.
    const AiPattern* pattern = ennemy ? ennemy->PatternChosen() : nullptr;
    if (pattern && !ApplyKind(FightKinds::Of(pattern->PatternType()), pattern->EffectValue()))
        Log::Info("Wrong pattern Type");
    if (aiCardObject) aiCardObject->SetActive(false);
    CreateTextFeedback(pattern);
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
    feedback->MarkWith(pattern->SpritePattern() ? pattern->SpritePattern() : kind.Icon());
}

void FightManager::OnAiEndTurn() {
    if (IsFightOver()) return;  // the end screen stays alone: no new intent, no new hand
    _phase = FightPhase::PlayerTurn;
    EnnemyCharStatsManager* ennemy = _ennemyChar.Get();
    if (ennemy) ennemy->SelectNextPattern();
    AiDisplayCard(ennemy ? ennemy->PatternChosen() : nullptr);
    if (auto* feedback = fightFeedBackManager.Get()) feedback->EnableEndTurnButton();
    if (aiCardObject) aiCardObject->SetActive(true);
    OnDrawPhase();
}

void FightManager::DiscardCardsDrawnAndDraw() {
    Log::Info("redraw");
    MainCharStatsManager* player = _mainChar.Get();
    if (!player) return;
    if (player->CurrentMana() < kRedrawManaNeeded) {
        RefuseForMana();
        return;
    }
    player->OnManaLoss(1);
    OnDiscardPhase();
    OnDrawPhase();
}

void FightManager::CheckEndfightPlayerWin() {
    EnnemyCharStatsManager* ennemy = _ennemyChar.Get();
    if (!ennemy || ennemy->CurrentHp > 0) return;
    Log::Info("fin du combat, victoire du joueur");
    if (HUD* hud = HUD::Instance()) hud->KeepPlayerAsTheFightEnded();
    if (auto* player = _mainChar.Get()) player->OnEndFight();
    ShowEndScreen(true);
    HideHand();
    FightLinks::CountFightEnd(true);
    if (FightLinks::HasGameManager()) {
        FightLinks::SetFightWinInSaveFile();
        LeaveAfterTheEnd();
    }
}

void FightManager::CheckEndfightAiWin() {
    MainCharStatsManager* player = _mainChar.Get();
    if (!player || player->CurrentHp > 0) return;
    if (HUD* hud = HUD::Instance()) hud->KeepPlayerAsTheFightEnded();
    player->OnEndFight();
    Log::Info("fin du combat, défaite du joueur");
    ShowEndScreen(false);
    HideHand();
    FightLinks::CountFightEnd(false);
    if (FightLinks::HasGameManager()) LeaveAfterTheEnd();
}

// A campaign's end screen asks the player where to go; a fight with no map waiting for it goes
// back by itself.
void FightManager::LeaveAfterTheEnd() {
    if (!FightLinks::InCampaign()) FightLinks::LoadMapSceneAfter(3.0f);
}

void FightManager::EndFight(bool won) {
    _phase = won ? FightPhase::Won : FightPhase::Lost;
    StopAllRoutines();  // cards still on their way stay in the deck
    _drawsPending = 0;
    if (aiCardObject) aiCardObject->SetActive(false);
    RefreshButtons();
}

void FightManager::ShowEndScreen(bool won) {
    if (FightManager* fight = Instance()) fight->EndFight(won);
    SceneNode* node = World::Get().FindNode("FightManager");
    auto* feedback = node ? node->GetComponent<FightFeedBackManager>() : nullptr;
    if (!feedback) return;
    if (won) feedback->LaunchWinningScreen();
    else feedback->LaunchLosingScreen();
}

void FightManager::HideHand() {
    for (auto& card : Deck::CurrentCardsDrawn)
        if (card) card->SetLocalScale({0, 0, 0});
}

}  // namespace dm
