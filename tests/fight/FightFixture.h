#pragma once
// Fights driven tick by tick: the shipped "FightScene", or a small fight built in code around an
// enemy definition of the test's own.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "audio/EventSource.h"
#include "fight/AiPatternsModel.h"
#include "fight/Card.h"
#include "fight/CardController.h"
#include "fight/CurrentFight.h"
#include "fight/Deck.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightFeedBackManager.h"
#include "fight/FightManager.h"
#include "fight/HUD.h"
#include "fight/MainCharStatsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace dm::test {

// Frames of 1/60 s: the first frame starts the draw, card i arrives 24 * (i + 1) frames later.
constexpr int kDrawFrames = 24;

class FightTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::Seed(1234);
    }

    // A node by a path of names from a root node: "HUD/PlayerPanel/Mana".
    static SceneNode* Find(const std::string& path) {
        auto slash = path.find('/');
        SceneNode* root = World::Get().FindNode(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1));
    }
    template <class T>
    static T* At(const std::string& path) {
        SceneNode* n = Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static MainCharStatsManager* Player() { return World::Get().FindObjectOfType<MainCharStatsManager>(); }
    static EnnemyCharStatsManager* Ennemy() { return World::Get().FindObjectOfType<EnnemyCharStatsManager>(); }
    static FightManager* Fight() { return World::Get().FindObjectOfType<FightManager>(); }
    // The fight being played: what the rules hold.
    static FightState& State() { return CurrentFight::State(); }
    static std::vector<SceneNode*> Live(const std::vector<CardId>& pile) { return CurrentFight::Nodes(pile); }
    static std::size_t HandSize() { return State().hand.size(); }
    static std::size_t DeckSize() { return State().deck.size(); }
    static std::size_t DiscardSize() { return State().discard.size(); }
    static Card* CardAsset(const std::string& name) { return Assets::Load<Card>("data/cards/" + name + ".json"); }
    // The hand's card showing this card asset, or null.
    static SceneNode* CardInHand(const std::string& name) {
        for (SceneNode* n : Live(State().hand))
            if (auto* c = n->GetComponent<SetCard>(); c && c->card == CardAsset(name)) return n;
        return nullptr;
    }
    // A card node showing this card asset, taken into the hand from its pile unless one is there
    // already (a test's hand of its own choosing); null when the deck has none.
    static SceneNode* IntoHand(const std::string& name) {
        FightState& s = State();
        for (CardId id : s.hand)
            if (SceneNode* n = CurrentFight::CardNode(id); n && n->GetComponent<SetCard>()->card == CardAsset(name) &&
                                                         std::count(s.spent.begin(), s.spent.end(), id) == 0)
                return n;
        for (auto* pile : {&s.deck, &s.discard})
            for (CardId id : *pile)
                if (SceneNode* n = CurrentFight::CardNode(id); n && n->GetComponent<SetCard>()->card == CardAsset(name)) {
                    std::erase(*pile, id);
                    s.hand.push_back(id);
                    return n;
                }
        return nullptr;
    }
    // Releases that card above the line, as the player does.
    static bool PlayCard(const std::string& name) { return FightManager::OnCardPlayed(IntoHand(name)); }
    static Vec2 ScreenOf(const Vec3& world) {
        Vec3 s = Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // How many sounds of the game-sound layer play a clip whose name starts with `key`.
    static int Sounds(const std::string& key) {
        auto* audio = World::Get().FindObjectOfType<AudioManager>();
        if (!audio) return 0;
        auto it = audio->ActiveSources().find(AudioLayers::gameSound);
        if (it == audio->ActiveSources().end()) return 0;
        int n = 0;
        for (auto& s : it->second)
            if (s && s->Source() && s->Source()->Clip() && s->Source()->Clip()->Name().rfind(key, 0) == 0) ++n;
        return n;
    }
};

// The shipped scene, loaded and on its first frame.
class FightSceneTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick();
    }
    void DrawWholeHand() { Tick(5 * kDrawFrames); }
    Button* EndTurnButton() { return At<Button>("HUD/EndTurn"); }
    Button* RedrawButton() { return At<Button>("HUD/Redraw"); }
};

// A fight without scene file: the fight manager with its feedback manager, the two combatants,
// an intent card with its three parts, the buttons, the end screens and the shipped deck.
// No HUD unless asked for.
class MiniFightTest : public FightTest {
protected:
    void Build(std::vector<AiPattern> patterns, int playerHp = 100, int ennemyHp = 100) {
        model.SetPatterns(std::move(patterns));
        World& w = World::Get();
        w.BeginBuild();
        SceneNode* fightNode = w.CreateNode("FightManager");
        fight = fightNode->AddComponent<FightManager>();
        feedback = fightNode->AddComponent<FightFeedBackManager>();
        player = w.CreateNode("Player", fightNode)->AddComponent<MainCharStatsManager>();
        player->authoredHp = playerHp;
        player->baseNbCardDraw = 5;
        ennemy = w.CreateNode("Ennemy", fightNode)->AddComponent<EnnemyCharStatsManager>();
        ennemy->patternsModel = &model;
        ennemy->startingHp = ennemyHp;
        w.CreateNode("Deck")->AddComponent<Deck>();
        SceneNode* intent = w.CreateNode("Intent");
        intent->SetPosition({2, 1, 0});
        fight->aiCardObject = Handle<SceneNode>(intent);
        fight->aiCardArtwork = Handle<Image>(w.CreateNode("Art", intent)->AddComponent<Image>());
        fight->aiCardName = Handle<Text>(w.CreateNode("Name", intent)->AddComponent<Text>());
        fight->aiCardEffectValue = Handle<Text>(w.CreateNode("Value", intent)->AddComponent<Text>());
        fight->fightFeedBackManager = Handle<FightFeedBackManager>(feedback);
        feedback->endTurnButton = Handle<SceneNode>(w.CreateNode("EndTurn"));
        feedback->drawButton = Handle<SceneNode>(w.CreateNode("Redraw"));
        feedback->winningScreen = Handle<SceneNode>(w.CreateNode("Win"));
        feedback->losingScreen = Handle<SceneNode>(w.CreateNode("Lose"));
        w.EndBuild();
    }
    // A HUD with its two pairs of bars and labels, the mana bar parent (an image of its own and
    // `manaBars` bars below it), the laser ends and clash point, the shakers and the effects.
    HUD* AddHud(int manaBars = 3) {
        World& w = World::Get();
        w.BeginBuild();
        SceneNode* node = w.CreateNode("HUD");
        hud = node->AddComponent<HUD>();
        auto bar = [&](const char* name, float fill) {
            Image* i = w.CreateNode(name, node)->AddComponent<Image>();
            i->type = Image::Kind::Filled;
            i->fillAmount = fill;
            return Handle<Image>(i);
        };
        hud->_playerProgressLifeBar = bar("PlayerFront", 1);
        hud->_playerProgressLifeBarBG = bar("PlayerBack", 1);
        hud->_ennemyProgressLifeBar = bar("EnnemyFront", 1);
        hud->_ennemyProgressLifeBarBG = bar("EnnemyBack", 1);
        SceneNode* playerLife = w.CreateNode("PlayerLife", node);
        playerLife->SetPosition({-3, -2, -1});
        hud->_playerTextLife = Handle<Text>(playerLife->AddComponent<Text>());
        hud->_playerTextLife->text = "authored";
        SceneNode* ennemyLife = w.CreateNode("EnnemyLife", node);
        ennemyLife->SetPosition({0, 2.5f, -1});
        hud->_ennemyTextLife = Handle<Text>(ennemyLife->AddComponent<Text>());
        hud->_ennemyTextLife->text = "authored";
        hud->_manaTextDisplay = Handle<Text>(w.CreateNode("Mana", node)->AddComponent<Text>());
        SceneNode* parent = w.CreateNode("ManaBars", node);
        parent->AddComponent<Image>();
        for (int i = 0; i < manaBars; ++i) w.CreateNode("Bar", parent)->AddComponent<Image>();
        hud->_manaBarsParent = Handle<SceneNode>(parent);
        SceneNode* a = w.CreateNode("LaserPlayer", node);
        a->SetPosition({-4, 0, 0});
        SceneNode* b = w.CreateNode("LaserEnnemi", node);
        b->SetPosition({4, 2, 0});
        hud->_laserPlayer = Handle<SceneNode>(a);
        hud->_laserEnnemi = Handle<SceneNode>(b);
        hud->_colliderFx = Handle<BoxCollider>(w.CreateNode("Clash", node)->AddComponent<BoxCollider>());
        hud->_playerShakeManger = Handle<ShakeManager>(w.CreateNode("PlayerBar", node)->AddComponent<ShakeManager>());
        hud->_ennemyShakeManger = Handle<ShakeManager>(w.CreateNode("EnnemyBar", node)->AddComponent<ShakeManager>());
        hud->_shakeLifebar = &shake;
        auto fx = [&](const char* name) {
            SceneNode* n = w.CreateNode(name, node);
            w.CreateNode("Sparks", n)->AddComponent<ParticleSystem>();
            return Handle<SceneNode>(n);
        };
        hud->_fxHealPlayer = fx("HealPlayer");
        hud->_fxHealEnnemy = fx("HealEnnemy");
        hud->_fxAttackPlayer = fx("AttackPlayer");
        hud->_fxAttackEnnemy = fx("AttackEnnemy");
        w.EndBuild();
        return hud;
    }
    static bool Playing(const Handle<SceneNode>& fx) {
        return fx->GetComponentInChildren<ParticleSystem>()->IsPlaying();
    }

    Text* IntentName() { return fight->aiCardName.Get(); }
    Text* IntentValue() { return fight->aiCardEffectValue.Get(); }
    // Ends the player's turn and waits for the enemy's to end.
    void PlayEnemyTurn() {
        fight->OnIaTurn();
        Tick(90);
    }

    AiPatternsModel model;
    Shake shake;
    HUD* hud = nullptr;
    FightManager* fight = nullptr;
    FightFeedBackManager* feedback = nullptr;
    MainCharStatsManager* player = nullptr;
    EnnemyCharStatsManager* ennemy = nullptr;
};

inline AiPattern Pattern(AiPattern::AiPatternType type, int value, const std::string& name = "") {
    return AiPattern(type, value, nullptr, name);
}
using PT = AiPattern::AiPatternType;

}  // namespace dm::test
