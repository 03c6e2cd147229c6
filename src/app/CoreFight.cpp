/*
 * Plays whole fights by calling FightRules on one FightState, with no frames in between. Load has
 * to succeed first: it loads the fight scene once, copies its starting numbers, cards and enemy
 * into members and resets the engine. Play then prepares the enemy, starts state_ afresh from
 * those copies and alternates player and enemy turns until the fight is over or the turn limit is
 * reached. Outcome turns the counts by card id into counts by name.
 */
#include "app/CoreFight.h"

#include <memory>
#include <random>

#include "fight/AiPatternsModel.h"
#include "fight/Deck.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/MainCharStatsManager.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/World.h"

namespace dm {
namespace {

// The game's generator and mapping, but the fight's own: the report's fights do not share one.
class OwnRandom final : public FightRandom {
public:
    explicit OwnRandom(std::uint32_t seed) : generator_(seed) {}
    int Below(int count) override {
        // Scales a 32-bit draw to the range 0 to count - 1 by keeping the high half of the 64-bit
        // product: a draw of 2147483648 with count 5 gives 2.5, cut to 2.
        return static_cast<int>((static_cast<std::uint64_t>(generator_()) * static_cast<std::uint64_t>(count)) >> 32);
    }

private:
    std::mt19937 generator_;
};

std::vector<CorePattern> Patterns(const std::vector<AiPattern>& list) {
    std::vector<CorePattern> out;
    for (const AiPattern& p : list) out.push_back({&FightKinds::Of(p.PatternType()), p.EffectValue()});
    return out;
}

}  // namespace

bool CoreFight::Load(std::string& error) {
    Engine& engine = Engine::Get();
    engine.ResetKeepingAssets();
    engine.SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
    if (!SceneManager::LoadNow("FightScene")) {
        error = "the fight scene cannot be loaded";
        return false;
    }
    World& world = World::Get();
    auto* enemy = world.FindObjectOfType<EnnemyCharStatsManager>(true);
    if (!world.FindObjectOfType<MainCharStatsManager>(true) || !enemy || !world.FindObjectOfType<Deck>(true)) {
        error = "the fight scene has no player, enemy or deck";
        engine.ResetKeepingAssets();
        return false;
    }
    // The fight the scene was dealt, as its first frame would start it.
    const FightState& scene = CurrentFight::State();
    // Copied into members because the engine is reset below, before any fight is played.
    cards_ = scene.cards;
    player_ = scene.player;
    mana_ = scene.mana;
    baseMana_ = scene.baseMana;
    handSize_ = scene.handSize;
    sceneEnemy_ = scene.enemy;
    enemyDefaultHp_ = enemy->defaultHp;
    sceneEnemyPatterns_ = scene.patterns;
    cardNames_.clear();
    // A dead handle still adds an empty name, so that a position in this list stays the card's id.
    for (const Handle<SceneNode>& node : CurrentFight::Cards()) cardNames_.push_back(node ? CardName(*node) : "");
    enemyReady_ = false;
    engine.ResetKeepingAssets();
    return true;
}

void CoreFight::Against(const AiPatternsModel* enemy) {
    // Null is a real choice of enemy, so the flag, not the pointer, tells that nothing is prepared
    // yet. Models are compared by address; Load clears the flag because the scene's numbers may
    // have changed.
    if (enemyReady_ && enemy == enemy_) return;
    enemy_ = enemy;
    enemyReady_ = true;
    if (!enemy) {
        enemyLife_ = sceneEnemy_;
        patterns_ = sceneEnemyPatterns_;
        return;
    }
    // As a fight started from the map takes its enemy.
    enemyLife_ = {enemyDefaultHp_, enemy->AiLifeMax(), enemyDefaultHp_};
    patterns_ = Patterns(enemy->Patterns());
}

void CoreFight::Play(std::uint32_t seed, const AiPatternsModel* enemy, Result& result) {
    Against(enemy);
    OwnRandom random(seed);
    FightState& s = state_;
    FightRules::Start(s, cards_, patterns_, player_, enemyLife_, mana_, baseMana_, handSize_);
    result.played.assign(cards_.size(), 0);
    while (!s.Over() && s.patternIndex < kMaxTurns) {
        for (int i = 0, n = FightRules::BeginDraw(s); i < n; ++i) FightRules::DrawOne(s, random);
        // Over() is tested before each choice, so no card is chosen once one has ended the fight;
        // a negative choice ends the player's turn.
        for (int card; !s.Over() && (card = FightRules::Choose(s)) >= 0;) {
            FightRules::Play(s, static_cast<CardId>(card));
            ++result.played[static_cast<std::size_t>(card)];
        }
        if (s.Over()) break;
        FightRules::EndTurn(s);
        FightRules::EnemyMove(s, random);
        FightRules::EndEnemyTurn(s);
    }
    result.finished = s.Over();
    result.won = s.phase == FightPhase::Won;
    result.turns = s.patternIndex + 1;
    // The end of the fight gives the player back their default life: what they had is kept.
    result.lifeLeft = result.won ? s.ended.hp : s.phase == FightPhase::Lost ? 0 : s.player.hp;
    result.enemyLifeLeft = s.enemy.hp;
}

FightOutcome CoreFight::Outcome(const Result& result) const {
    FightOutcome o;
    o.finished = result.finished;
    o.won = result.won;
    o.turns = result.turns;
    o.lifeLeft = result.lifeLeft;
    o.enemyLifeLeft = result.enemyLifeLeft;
    // Cards sharing a name are added together: two copies played 2 and 1 times give 3. The result
    // must come from Play, which sizes its list by card.
    for (std::size_t id = 0; id < cardNames_.size(); ++id) o.played[cardNames_[id]] += result.played[id];
    return o;
}

}  // namespace dm
