#include "app/AutoPlayer.h"

#include <cstdint>
#include <ostream>
#include <string_view>

#include "core/CampaignStats.h"
#include "core/Loader.h"
#include "fight/AiPatternsModel.h"
#include "fight/Deck.h"
#include "fight/FightLinks.h"
#include "fight/FightManager.h"
#include "map/CampaignFile.h"
#include "fight/RewardPool.h"
#include "fight/VictoryRewards.h"
#include "map/GameManager.h"
#include "map/TerritoryStateMachine.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "core/ShownMoment.h"

namespace dm {
namespace {
// A second on the victory screen; two on a fight's end screen when the fight was the whole run.
constexpr long kFramesOnWinScene = 60;
constexpr long kFramesAfterFight = 120;
// A person looks at a new screen before pressing anything on it.
constexpr long kFramesToLook = 45;

// The shown button whose label starts with `text`.
std::optional<Vec2> ButtonLabelled(std::string_view text) {
    for (const ShownButton& shown : RememberedShownButtons())
        if (shown.label.starts_with(text)) return shown.centre;
    return std::nullopt;
}

// The automatic player's own rule for a reward: the attack that deals the most, or else the
// heal that heals the most.
std::size_t BestOffer(const std::vector<Card*>& cards) {
    std::size_t best = 0;
    auto rank = [](const Card* c) {
        return c ? std::pair{c->type == Card::CardType::Attack, c->effectValue} : std::pair{false, -1};
    };
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (rank(cards[i]) > rank(cards[best])) best = i;
    return best;
}
}  // namespace

// The stream is kept by reference and must outlive the player.
AutoPlayer::AutoPlayer(std::ostream& steps) : steps_(steps) {}

std::vector<ScriptedInput> AutoPlayer::Inputs(long frame) {
    Follow();
    std::vector<ScriptedInput> out;
    while (!pending_.empty() && pending_.front().frame <= frame) {
        out.push_back(pending_.front());
        pending_.pop_front();
    }
    if (!pending_.empty() || frame < idleUntil_ || done_) return out;
    const bool inFight = FightManager::MainChar() != nullptr;
    const bool onMap = In(Loader::Scene::MapScene);
    if (!inFight) fight_ = FightAutoPlayer();  // each fight starts afresh
    if ((inFight && !fight_.Idle()) || (onMap && !map_.Idle()) || !TapWaitingButton(frame)) {
        std::vector<ScriptedInput> more;
        if (inFight) more = fight_.Inputs(frame);
        else if (onMap) more = map_.Inputs(frame);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

bool AutoPlayer::TapWaitingButton(long frame) {
    // The settings came up (a key pressed by mistake): back to the game.
    if (auto resume = ButtonLabelled("RESUME")) {
        Tap(*resume, frame, 20);
        return true;
    }
    if (framesInScene_ < kFramesToLook) return false;
    // A stored campaign is continued; a won one makes way for a new campaign.
    if (In(Loader::Scene::MenuScene))
        for (const char* label : {"START OVER", "CONTINUE", "PLAY", "NEW CAMPAIGN"})
            if (auto button = ButtonLabelled(label)) {
                Tap(*button, frame, 60);
                return true;
            }
    // The card of the point it tapped: read, then into the fight.
    if (In(Loader::Scene::MapScene))
        if (auto fight = ButtonLabelled("FIGHT")) {
            if (cardSince_ < 0) cardSince_ = frame;
            if (frame >= cardSince_ + kFramesToLook) {
                Tap(*fight, frame, 60);
                cardSince_ = -1;
            }
            return true;
        }
    if (In(Loader::Scene::FightScene) && fightOver_) return framesInScene_ >= endFrame_ + kFramesToLook && TapEndScreen(frame);
    // The fight tutorial: a person reads each panel, then goes on.
    if (In(Loader::Scene::FightScene))
        if (auto next = ButtonLabelled("NEXT")) {
            Tap(*next, frame, 40);
            return true;
        }
    return false;
}

bool AutoPlayer::In(Loader::Scene scene) const { return sceneKind_ == scene; }

bool AutoPlayer::TapEndScreen(long frame) {
    VictoryRewards* rewards = World::Get().FindObjectOfType<VictoryRewards>();
    if (rewards && !rewards->Decided() && !rewards->Offers().empty()) {
        std::vector<Card*> cards;
        std::string offered;
        for (NodeTemplate* offer : rewards->Offers()) {
            cards.push_back(CardOfTemplate(*offer));
            offered += (offered.empty() ? "" : ", ") + (cards.back() ? cards.back()->cardName : offer->AssetPath());
        }
        const Card* best = cards[BestOffer(cards)];
        for (const ShownButton& shown : RememberedShownButtons()) {
            auto* face = shown.button->GetComponent<SetCard>();
            if (!face || face->card != best) continue;
            steps_ << "autoplay: offered " << offered << "; took " << (best ? best->cardName : "?") << "\n";
            Tap(shown.centre, frame, 60);
            return true;
        }
        return false;
    }
    for (const char* label : {"CONTINUE", "RETRY"})
        if (auto button = ButtonLabelled(label)) {
            Tap(*button, frame, 60);
            return true;
        }
    return false;
}

void AutoPlayer::Tap(Vec2 at, long frame, long pause) {
    for (auto& input : ScriptedTap(at, frame)) pending_.push_back(input);
    // A tap at frame 100 with a pause of 20 lets the next choice fall on frame 120 at the
    // earliest.
    idleUntil_ = frame + pause;
}

void AutoPlayer::Follow() {
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene != scene_) {
        if (scene_.empty() && scene == Loader::SceneName(Loader::Scene::FightScene)) fightAlone_ = true;
        if (scene_.empty() && scene == Loader::SceneName(Loader::Scene::MenuScene))
            if (auto& stored = CampaignFile::Stored(); stored && !stored->won)
                steps_ << "autoplay: continuing campaign: " << stored->PointsCaptured() << " of " << stored->PointCount()
                       << " points captured\n";
        scene_ = scene;
        sceneKind_.reset();
        for (const auto& [kind, name] : Loader::kScenes)
            if (scene == name) sceneKind_ = kind;
        framesInScene_ = 0;
        fightOver_ = false;
        steps_ << "autoplay: " << scene << "\n";
        if (In(Loader::Scene::FightScene)) {
            // A fight started on its own has no game manager to ask, and asking would log an error.
            if (AiPatternsModel* ennemy = FightLinks::HasGameManager() ? FightLinks::NextEnnemy() : nullptr)
                steps_ << "autoplay: fight against " << ennemy->displayName << "\n";
            if (Deck* deck = World::Get().FindObjectOfType<Deck>())
                steps_ << "autoplay: deck: " << deck->StartingDeck().size() << " cards\n";
        }
    }
    ++framesInScene_;
    // What these look for changes only from one moment to another.
    if (const ShownMoment now = ShownMoment::Now(); !(now == lookedAt_)) {
        lookedAt_ = now;
        if (In(Loader::Scene::MapScene) && GameManager::HasInstance())
            for (TerritoryStateMachine* t : GameManager::Instance()->Territories())
                if (t->IsSelected() && t->Node()->Name() != selectedTerritory_) {
                    selectedTerritory_ = t->Node()->Name();
                    steps_ << "autoplay: territory " << selectedTerritory_ << " selected\n";
                }
        if (In(Loader::Scene::FightScene) && !fightOver_ && FightAutoPlayer::FightOver()) {
            fightOver_ = true;
            endFrame_ = framesInScene_;
            steps_ << "autoplay: fight " << (FightAutoPlayer::PlayerWon() ? "won" : "lost") << "\n";
        }
    }
    if (fightAlone_) done_ = fightOver_ && ++framesAfterEnd_ > kFramesAfterFight;
    else if (In(Loader::Scene::WinScene) && framesInScene_ == kFramesOnWinScene) {
        const CampaignStats& stats = CampaignStats::Current();
        steps_ << "autoplay: campaign won: " << stats.fightsWon << " fights won, " << stats.fightsLost << " lost, "
               << stats.turns << " turns, " << stats.cardsPlayed << " cards played, " << stats.deckAdditions.size()
               << " cards chosen\n";
        done_ = true;
    }
}

}  // namespace dm
