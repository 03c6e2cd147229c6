/*
 * Plays a fight through the real scene, frame by frame, and gathers its outcome. Play resets the
 * engine, installs a headless backend, seeds the generator and loads the scene; then each pass of
 * its loop queues the automatic player's input, ticks the engine and lets PlayedCards look at the
 * hand. The card counts go straight into the outcome's map, which PlayedCards holds by reference.
 */
#include "app/HeadlessFight.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Game.h"
#include "core/Loader.h"
#include "fight/CardController.h"
#include "fight/CurrentFight.h"
#include "fight/FightAutoPlayer.h"
#include "fight/FightManager.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/World.h"

namespace dm {

std::string CardName(const SceneNode& card) {
    auto* view = card.GetComponent<SetCard>();
    if (!view || !view->card) return card.Name();
    return view->card->cardName.empty() ? view->card->Name() : view->card->cardName;
}

namespace {
// Counts each card of the hand once when its play animation starts.
class PlayedCards {
public:
    // The deck has dealt its cards to the fight: no search of the world for it.
    explicit PlayedCards(std::map<std::string, int>& counts) : counts_(counts) {
        // Looking a name up inserts it with a count of 0, so cards never played are listed too.
        for (auto& h : CurrentFight::Cards())
            if (SceneNode* card = h.Get()) counts_[CardName(*card)];
    }
    // Needs a call after every frame, as a play is found by comparing with the previous look: a
    // card animating in frames 10 to 30 is counted at 10 and found in playing_ from 11 on.
    void Look() {
        playingNow_.clear();
        for (CardId id : CurrentFight::State().hand) {
            SceneNode* card = CurrentFight::CardNode(id);
            auto* controller = card ? card->GetComponent<CardController>() : nullptr;
            if (!controller || !controller->IsPlayingAnimation()) continue;
            playingNow_.push_back(card->GetInstanceID());
            if (std::find(playing_.begin(), playing_.end(), card->GetInstanceID()) == playing_.end())
                ++counts_[CardName(*card)];
        }
        // Swapping makes this frame's list the one to compare with next, and keeps both buffers
        // for reuse.
        playing_.swap(playingNow_);
    }

private:
    std::map<std::string, int>& counts_;
    std::vector<ObjectId> playing_, playingNow_;
};
}  // namespace

bool HeadlessFight::Play(std::uint32_t seed, AiPatternsModel* enemy, FightOutcome& outcome, bool everyFrame) {
    outcome = FightOutcome{};
    Engine& engine = Engine::Get();
    engine.ResetKeepingAssets();
    auto owned = std::make_unique<HeadlessBackend>(1.0 / 60.0);
    // Taken before ownership moves to the engine, since the loop still queues input here.
    HeadlessBackend& backend = *owned;
    engine.SetBackend(std::move(owned));
    engine.SetSkipSettledFrames(!everyFrame);
    MakeReproducible();
    // Seeded ahead of the load, so that any draw made while loading follows the seed too.
    Random::Seed(seed);
    if (!SceneManager::LoadNow(Loader::SceneName(Loader::Scene::FightScene))) return false;
    if (enemy)
        if (auto* e = World::Get().FindObjectOfType<EnnemyCharStatsManager>(true)) e->TakeDefinition(*enemy);

    FightAutoPlayer player;
    PlayedCards played(outcome.played);
    for (;;) {
        for (auto& input : player.Inputs(backend.NextFrame())) backend.Queue(input);
        engine.Tick();
        ++outcome.frames;
        played.Look();
        if (FightAutoPlayer::FightOver() || outcome.frames >= kMaxFrames) break;
        // Read before the end: the end of the fight gives the player back their full life.
        if (auto* p = FightManager::MainChar()) outcome.lifeLeft = p->CurrentHp();
    }
    outcome.finished = FightAutoPlayer::FightOver();
    outcome.won = FightAutoPlayer::PlayerWon();
    if (auto* e = FightManager::EnnemyChar()) {
        outcome.enemyLifeLeft = e->CurrentHp();
        outcome.turns = e->CurrentPatternIndex() + 1;
    }
    // The last life read dates from the frame before the end, so a lost fight would otherwise
    // report what the player had before the final blow.
    if (outcome.finished && !outcome.won) outcome.lifeLeft = 0;  // beaten
    return true;
}

}  // namespace dm
