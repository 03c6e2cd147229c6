// The shipped campaign through the real loader and scenes, played through the pointer.
#include <algorithm>
#include <map>
#include <sstream>

#include "MapFixture.h"
#include "app/AutoPlayer.h"
#include "core/CampaignStats.h"
#include "core/Loader.h"
#include "fight/AiPatternsModel.h"
#include "fight/Deck.h"
#include "fight/DefeatChoices.h"
#include "fight/FightLinks.h"
#include "fight/RewardPool.h"
#include "fight/VictoryRewards.h"
#include "map/DeckViewer.h"
#include "menu/SettingsPanel.h"
#include "map/FightCard.h"
#include "map/LockedIslandHint.h"
#include "map/PointEnnemyInfo.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/ShownButtons.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

// Loads the shipped map instead of calling Begin, so the fixture's manager, gameStates and cam
// stay null here; tests go through GameManager::Instance() and look territories up by name.
class MapSceneTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded map.
        ASSERT_TRUE(SceneManager::LoadNow("MapScene"));
        Tick();
    }
    // Gives null when no such node exists, as during a fight. Call it again after each fight: the
    // map is loaded anew and earlier pointers are dead.
    static TerritoryStateMachine* Territory(const std::string& name) {
        SceneNode* n = World::Get().FindNode(name);
        return n ? n->GetComponent<TerritoryStateMachine>() : nullptr;
    }
    static bool OnMap() { return World::Get().FindObjectOfType<TerritoryStateMachine>() != nullptr; }
    // Plays until a fight has been played and the map has had its first frame again. `atEnd`, when
    // given, plays the end screen in place of the automatic player, once, when it shows.
    void PlayOneFight(std::function<void()> atFightStart = {}, std::function<void()> atEnd = {}) {
        // Both flags only go from false to true, so each callback runs at most once a call, even
        // if a retry brings a second fight.
        bool fought = false, ended = false;
        // 18000 frames, five minutes of play at 60 frames a second, bound the wait if the player
        // gets stuck.
        for (int frame = 0; frame < 5 * 60 * 60; ++frame) {
            // Inputs are made for the coming frame and must be queued before the Tick that runs
            // it.
            for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
            Tick();
            // Both characters exist only once the fight is set up, so atFightStart can change
            // their state at this point.
            if (!fought && FightManager::MainChar() && FightManager::EnnemyChar()) {
                fought = true;
                if (atFightStart) atFightStart();
            }
            if (fought && !ended && atEnd && FightManager::Instance() && FightManager::Instance()->IsFightOver()) {
                ended = true;
                // One more frame lets the end screen appear before atEnd looks for it.
                Tick();
                atEnd();
            }
            // The map is also there before the fight, so being on it counts as a return only after
            // one has been seen.
            if (fought && OnMap()) {
                Tick();
                return;
            }
        }
        // Ends this helper only; the calling test goes on to its own checks.
        FAIL() << "no fight and return";
    }
    // The middle of a widget of a screen canvas.
    static Vec2 Centre(const SceneNode* widget) {
        // The boxes come from the last layout pass, so it is refreshed first. The middle is taken
        // in the widget's own space and then transformed: a box from (-50, -20) of size 100 by 40
        // has its middle at (0, 0) there.
        WidgetLayout::Update();
        for (const CanvasLayout& canvas : WidgetLayout::Canvases())
            for (const WidgetBox& box : canvas.boxes)
                if (box.node == widget) return Vec2(box.toWorld * Vec4(box.rectMin + 0.5f * box.rectSize, 0, 1));
        // FAIL cannot be used in a function that returns a value, so the failure is recorded and
        // the corner returned.
        ADD_FAILURE() << "no widget " << widget->Name();
        return {0, 0};
    }
    // The offers the victory screen shows: where each is on the screen, and its card.
    static std::vector<std::pair<Vec2, const Card*>> Offers() {
        // A face counts as an offer only if a shown button sits on its node, so cards that can no
        // longer be seen drop out. The list is empty without a victory screen.
        std::vector<std::pair<Vec2, const Card*>> out;
        auto* rewards = World::Get().FindObjectOfType<VictoryRewards>();
        if (!rewards) return out;
        WidgetLayout::Update();
        for (SetCard* face : rewards->offersParent->GetComponentsInChildren<SetCard>())
            for (const ShownButton& b : ShownButtons())
                if (b.button->Node() == face->Node()) out.emplace_back(b.centre, face->card);
        return out;
    }
    // One entry a copy, so duplicates can be counted. Only a scene with a Deck gives any cards; on
    // the map the list is empty.
    static std::vector<const Card*> DeckCards() {
        std::vector<const Card*> cards;
        if (Deck* deck = World::Get().FindObjectOfType<Deck>())
            for (auto& node : deck->StartingDeck()) cards.push_back(node->GetComponent<SetCard>()->card);
        return cards;
    }

    // Must stay above the player, which is constructed with a reference to it; members are
    // initialised in the order they are declared.
    std::ostringstream steps;
    AutoPlayer player{steps};
};

TEST_F(MapSceneTest, AWonFightCapturesThePointAndTwoWinTheFirstTerritory) {
    TerritoryStateMachine* first = Territory("Greenhollow");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsNoSelected());
    EXPECT_TRUE(World::Get().FindNode("Welcome")->ActiveInHierarchy());

    PlayOneFight();
    EXPECT_EQ(log_.Count("fin du combat, victoire du joueur"), 1);
    // The fight replaced the map scene, so the territory is looked up again.
    first = Territory("Greenhollow");
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->Points()[0]->IsCaptured());
    // Capturing the first point opens the second, while the neighbouring territory stays closed
    // until both are taken.
    EXPECT_TRUE(first->Points()[1]->IsDiscover());
    auto nameColor = [&](int point) {
        return first->Points()[point]->Node()->GetComponentInChildren<PointEnnemyInfo>()->nameLabel->color;
    };
    EXPECT_EQ(nameColor(0), PointEnnemyInfo::kBeaten) << "the beaten enemy is greyed";
    EXPECT_NE(nameColor(1), PointEnnemyInfo::kBeaten);
    EXPECT_EQ(LinesNamed("link PS_Captured to Point 1"), 1);
    EXPECT_TRUE(World::Get().FindNode("Capture")->ActiveInHierarchy()) << "the first capture explains itself";
    EXPECT_FALSE(World::Get().FindNode("Welcome")) << "the welcome panel came with the first map only";
    EXPECT_TRUE(Territory("Amber Fields")->IsNoDiscover());

    PlayOneFight();
    first = Territory("Greenhollow");
    EXPECT_TRUE(first->Points()[1]->IsCaptured());
    // Winning Greenhollow opens the two territories linked to it. Bonecrag, further on, stays
    // closed.
    EXPECT_TRUE(Territory("Amber Fields")->IsNoSelected());
    EXPECT_TRUE(Territory("Mistwood")->IsNoSelected());
    EXPECT_TRUE(Territory("Bonecrag")->IsNoDiscover());
    EXPECT_EQ(LinesNamed("link Greenhollow Amber Fields"), 1);
    EXPECT_EQ(LinesNamed("link Greenhollow Mistwood"), 1);
    EXPECT_TRUE(first->CloudVFX()->ActiveSelf());
    EXPECT_EQ(Sounds("win"), 0) << "only the last territory plays win";
}

TEST_F(MapSceneTest, ALostFightLeavesThePointDiscovered) {
    // With one hit point left, the first hit that gets through loses the fight. The second
    // callback takes the MAP button in place of the automatic player.
    PlayOneFight([] { CurrentFight::State().player.hp = 1; }, [&] {
        auto* defeat = World::Get().FindObjectOfType<DefeatChoices>();
        ASSERT_NE(defeat, nullptr);
        EXPECT_EQ(defeat->subtitle->text, "Defeated by Slime");
        TapButtonLabelled("MAP");
    });
    EXPECT_EQ(log_.Count("fin du combat, défaite du joueur"), 1);
    TerritoryStateMachine* first = Territory("Greenhollow");
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->Points()[0]->IsDiscover());
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 1);
    // Checked because an open panel or card makes the map unclickable; a lost fight must not leave
    // it so.
    EXPECT_TRUE(GameManager::Instance()->IsClickable());
}

TEST_F(MapSceneTest, APointsCardTellsItsFightAndBackOrATapBesideItLeavesThePointDiscovered) {
    auto* card = World::Get().FindObjectOfType<FightCard>();
    ASSERT_NE(card, nullptr);
    // Lets the automatic player find and tap a point, and stops on the frame the card shows,
    // before the player can press anything on it.
    auto playUntilTheCard = [&] {
        for (int frame = 0; frame < 5 * 60 * 60 && !card->IsShown(); ++frame) {
            for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
            Tick();
        }
        ASSERT_TRUE(card->IsShown());
    };
    playUntilTheCard();
    PointStateMachine* point = card->Point();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(card->nameLabel->text, "Slime");
    EXPECT_EQ(card->lifeLabel->text, "Life 70");
    // One line a move: its name, then its kind and value.
    EXPECT_EQ(card->movesLabel->text, "Slam: attack 5\nSplash: attack 6\nOoze: heal 4");
    EXPECT_EQ(card->rewardLabel->text, "Reward: 1 of 3 cards");
    EXPECT_EQ(FightCard::Moves(*Assets::Load<AiPatternsModel>("data/enemies/Goblin.json")),
              "Stab: attack 9\nMischief: one of the others\nLunge: attack 12\nTaunt: no effect");
    AiPatternsModel unnamed;  // an author's enemy whose second move has no name
    unnamed.SetPatterns({AiPattern(AiPattern::AiPatternType::Attack, 5, nullptr, "Bite"),
                         AiPattern(AiPattern::AiPatternType::Heal, 4, nullptr)});
    // A move without a name gets its place in the list, counted from 1, so the second becomes
    // "Move 2".
    EXPECT_EQ(FightCard::Moves(unnamed), "Bite: attack 5\nMove 2: heal 4") << "worded as the fight's enemy sheet words it";
    EXPECT_EQ(card->portrait->sprite, point->EnnemyPattern()->portrait);
    EXPECT_FALSE(GameManager::Instance()->IsClickable()) << "the map waits behind the card";
    // The card's own area must take the tap, or reading it would count as a tap beside it.
    Tap(Centre(card->movesLabel->Node()));
    EXPECT_TRUE(card->IsShown()) << "a tap on the card, reading it, keeps it";

    for (const char* way : {"BACK", "a tap beside the card"}) {
        SCOPED_TRACE(way);
        // BACK is found by its label. The other way taps near a corner of the window, clear of the
        // card.
        if (std::string(way) == "BACK") TapButtonLabelled("BACK");
        else Tap({8, 8});
        EXPECT_FALSE(card->IsShown());
        EXPECT_TRUE(point->IsDiscover());
        EXPECT_TRUE(point->Territory()->IsSelected());
        EXPECT_TRUE(GameManager::Instance()->IsClickable());
        EXPECT_FALSE(point->m_discover->FightStarting());
        // 200 frames, over three seconds, give a fight started by mistake the time to leave the
        // map.
        Tick(200);
        EXPECT_TRUE(OnMap()) << "no fight";
        // Opens the card again for the next way, and after the last one for the FIGHT press below.
        playUntilTheCard();
    }
    // Taken before the press: the card and the point go with the map when the fight loads.
    AiPatternsModel* ennemy = card->Point()->EnnemyPattern();
    const auto fight = ShownButtonLabelled("FIGHT");
    ASSERT_TRUE(fight);
    Tap(*fight);
    Tap(*fight);  // the card went with the first press: one fight
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(Sounds("fight"), 1);
    // Plain frames without the automatic player, so only the taps above can have started the
    // fight. The limit is ten seconds.
    for (int frame = 0; frame < 600 && !FightManager::MainChar(); ++frame) Tick();
    ASSERT_NE(FightManager::MainChar(), nullptr);
    EXPECT_EQ(FightLinks::NextEnnemy(), ennemy);
}

TEST_F(MapSceneTest, DeckShowsEveryCardOnceWithItsCountAndClosesOnBackBesideItOrTheBackKey) {
    auto* viewer = World::Get().FindObjectOfType<DeckViewer>();
    ASSERT_NE(viewer, nullptr);
    GameManager* manager = GameManager::Instance();
    // The welcome panel holds the map unclickable; setting this stands for closing it.
    manager->SetIsClickable(true);  // the welcome panel read
    // Two copies of one new card: 13 starting cards become 15, but only 14 different faces.
    for (int i = 0; i < 2; ++i) manager->AddToDeck("data/rewards/cards/Spear.json");
    auto faces = [&] {
        std::map<std::string, std::string> shown;  // name -> its count badge, "" when none
        for (SetCard* face : viewer->grid->GetComponentsInChildren<SetCard>()) {
            // Faces on their way out can still be found under the grid and must not be counted as
            // shown.
            if (face->Node()->IsPendingDestroy()) continue;
            SceneNode* badge = face->Node()->Find("Count");
            // A single copy has its badge hidden and is recorded as an empty text; the two Spears
            // read "x2".
            shown[face->card->cardName] = badge->ActiveSelf() ? badge->GetComponentInChildren<Text>()->text : "";
        }
        return shown;
    };
    for (const std::string way : {"BACK", "a tap beside the sheet", "the back key"}) {
        SCOPED_TRACE(way);
        // The button's label contains the card count, so it is read from the viewer instead of
        // being written out here.
        TapButtonLabelled(viewer->buttonLabel->text);
        ASSERT_TRUE(viewer->IsOpen());
        EXPECT_EQ(viewer->title->text, "Your deck: 15 cards");
        const auto shown = faces();
        EXPECT_EQ(shown.size(), 14u) << "one face a name";
        EXPECT_EQ(shown.at("Spear"), "x2");
        EXPECT_EQ(shown.at("Strike"), "");
        EXPECT_FALSE(manager->IsClickable()) << "the map waits behind the deck";
        // The title and the first face stand for the sheet: a tap on either must not pass as a tap
        // beside it.
        for (const SceneNode* on : {viewer->title->Node(), viewer->grid->Child(0)}) {
            Tap(Centre(on));
            EXPECT_TRUE(viewer->IsOpen()) << "a tap on the sheet keeps it: " << on->Name();
        }
        if (way == "BACK") TapButtonLabelled("BACK");
        else if (way == "the back key") Key("escape"), Tick();
        else Tap({8, 8});
        EXPECT_FALSE(viewer->IsOpen());
        // The back key must be used up by the deck; one press must not close it and open the
        // settings too.
        EXPECT_FALSE(World::Get().FindObjectOfType<SettingsPanel>()->IsOpen()) << "the settings wait for the next press";
        EXPECT_TRUE(manager->IsClickable());
        EXPECT_EQ(viewer->buttonLabel->text, "DECK 15");
    }
}

TEST_F(MapSceneTest, ATapOnALockedIslandShakesItAndNamesTheIslandsThatOpenIt) {
    auto* hint = World::Get().FindObjectOfType<LockedIslandHint>();
    ASSERT_NE(hint, nullptr);
    // The map has to be clickable for the tap to reach the island at all.
    GameManager::Instance()->SetIsClickable(true);  // the welcome panel read
    TerritoryStateMachine* locked = Territory("Amber Fields");
    ASSERT_TRUE(locked->IsNoDiscover());
    SceneNode* island = locked->Node()->Find("Island");
    // Kept to tell a shake from rest: the rotation must differ right after the tap and be exactly
    // this again a second later.
    const Quat rest = island->LocalRotation();
    Tap(locked->Node());
    EXPECT_TRUE(hint->line->ActiveSelf());
    EXPECT_EQ(hint->text->text, "Win Greenhollow to open this island");
    EXPECT_NE(island->LocalRotation(), rest) << "a shake";
    Tick(60);
    EXPECT_EQ(island->LocalRotation(), rest) << "back as it was";
    // Three seconds after the tap in all, the hint has gone by itself.
    Tick(120);
    EXPECT_FALSE(hint->line->ActiveSelf());
    EXPECT_TRUE(locked->IsNoDiscover());
    // The tap ran the hint only: no territory changed state and no selection sound played.
    EXPECT_TRUE(Territory("Greenhollow")->IsNoSelected()) << "the tap opened and selected nothing";
    EXPECT_EQ(Sounds("select"), 0);
}

TEST_F(MapSceneTest, AClosedIslandShowsDarkerWithALockUntilItOpens) {
    // Pairs the colour now drawn with the one in the shared material, which keeps the island's own
    // colour while it is darkened.
    auto grass = [](TerritoryStateMachine* t) {
        auto* mesh = t->Node()->Find("Island/Grass")->GetComponent<MeshRenderer>();
        return std::pair{mesh->ActiveMaterial()->GetColor("_Color"), mesh->sharedMaterial->GetColor("_Color")};
    };
    auto lock = [](TerritoryStateMachine* t) { return t->Node()->Find("Hub/Name Canvas/Plate/Lock")->ActiveSelf(); };
    TerritoryStateMachine* open = Territory("Greenhollow");
    TerritoryStateMachine* closed = Territory("Amber Fields");
    EXPECT_FALSE(lock(open));
    EXPECT_EQ(grass(open).first, grass(open).second);
    EXPECT_TRUE(lock(closed));
    const auto [shown, own] = grass(closed);
    // Darker by a clear margin: if the own channels add up to 2.0, the shown ones must stay below
    // 1.4.
    EXPECT_LT(shown.r + shown.g + shown.b, 0.7f * (own.r + own.g + own.b)) << "darker";
    EXPECT_EQ(shown.a, own.a);

    closed->SetStateNoSelected();  // as the win of Greenhollow opens it
    EXPECT_FALSE(lock(closed));
    // The lock goes at once, but the colour is given up to a second to come back.
    Tick(60);
    EXPECT_EQ(grass(closed).first, own) << "in its own colours again";
    closed->SetStateNoDiscover();
    EXPECT_TRUE(lock(closed));
    // Closing again darkens the island without a frame in between, to the same colour as before.
    EXPECT_EQ(grass(closed).first, shown);
}

TEST_F(MapSceneTest, APointsGlowLiesBehindItsEnemysPortraitSeenFromItsIsland) {
    // Additive particles drawn in front of the portrait wash the enemy's face out.
    int points = 0;
    for (TerritoryStateMachine* t : World::Get().FindObjectsOfType<TerritoryStateMachine>()) {
        const SceneNode* eye = t->DummyCam();
        ASSERT_NE(eye, nullptr);
        // Distance along the view direction of the island's camera anchor, not straight-line
        // distance. With a portrait 5 units ahead and a glow 6 ahead, 6 > 5 puts the glow behind,
        // however far to the side it is.
        auto depth = [&](const SceneNode* n) { return glm::dot(n->Position() - eye->Position(), eye->Forward()); };
        for (PointStateMachine* point : t->Points()) {
            auto* visual = point->Node()->GetComponent<PointVisual>();
            const SceneNode* portrait = point->Node()->GetComponentInChildren<PointEnnemyInfo>(true)->portrait->Node();
            for (const ParticleSystem* glow : {visual->arrowFX.Get(), visual->colonneFX.Get()})
                EXPECT_GT(depth(glow->Node()), depth(portrait)) << point->Node()->Path() << " " << glow->Node()->Name();
            ++points;
        }
    }
    // Fails if the loops skipped points, since an empty loop would pass every depth check.
    EXPECT_EQ(points, 19);
}

TEST_F(MapSceneTest, RetryFightsTheSamePointAgainAtOnce) {
    // The life is lowered once only: PlayOneFight does not call its start callback again for the
    // retried fight, which is therefore fought with full life.
    PlayOneFight([] { CurrentFight::State().player.hp = 1; }, [&] {
        TapButtonLabelled("RETRY");
        // Waits for the fight scene to load again before looking at its manager and characters.
        Tick(kLoadingFrames);
        ASSERT_NE(FightManager::Instance(), nullptr);
        EXPECT_FALSE(FightManager::Instance()->IsFightOver()) << "a new fight";
        EXPECT_EQ(FightLinks::NextEnnemy()->displayName, "Slime");
        EXPECT_EQ(FightManager::MainChar()->CurrentHp(), FightManager::MainChar()->defaultHp);
        EXPECT_FALSE(OnMap());
    });
    EXPECT_EQ(log_.Count("fin du combat, défaite du joueur"), 1);
    // The end callback has been used up by the defeat, so the automatic player handles the victory
    // screen and returns to the map.
    EXPECT_EQ(log_.Count("fin du combat, victoire du joueur"), 1) << "the retried fight is won";
    TerritoryStateMachine* first = Territory("Greenhollow");
    EXPECT_TRUE(first->Points()[0]->IsCaptured()) << "the retried point";
    EXPECT_TRUE(first->Points()[1]->IsDiscover());
}

TEST_F(MapSceneTest, AChosenRewardIsInTheNextFightsDeckAndSkipAddsNothing) {
    const Card* chosen = nullptr;
    std::size_t firstDeck = 0;
    // The deck is counted at the fight's start, because it exists only in the fight scene and the
    // reward is not in it yet.
    PlayOneFight([&] { firstDeck = DeckCards().size(); }, [&] {
        // A copy, so the places can still be tapped after the choice has changed what is shown.
        const auto offers = Offers();
        ASSERT_EQ(offers.size(), 3u);
        EXPECT_FALSE(ShownButtonLabelled("CONTINUE")) << "a choice first";
        chosen = offers[2].second;
        Tap(offers[2].first);
        Tap(offers[2].first);  // taps after the choice take nothing more
        Tap(offers[0].first);
        ASSERT_EQ(Offers().size(), 1u) << "the card taken stays in view";
        EXPECT_EQ(Offers()[0].second, chosen);
        TapButtonLabelled("CONTINUE");
        TapButtonLabelled("CONTINUE");
    });
    ASSERT_NE(chosen, nullptr);
    const std::vector<std::string> taken = GameManager::DeckAdditions();
    ASSERT_EQ(taken.size(), 1u);
    // The additions are template paths, so the path is loaded and its card compared with the one
    // tapped.
    EXPECT_EQ(CardOfTemplate(*Assets::Load<NodeTemplate>(taken[0])), chosen);

    std::vector<const Card*> second;
    PlayOneFight([&] { second = DeckCards(); }, [&] {
        EXPECT_EQ(Offers().size(), 3u);
        TapButtonLabelled("SKIP");
        EXPECT_TRUE(Offers().empty());
        TapButtonLabelled("CONTINUE");
    });
    EXPECT_EQ(second.size(), firstDeck + 1);
    // Finding the card once shows that the reward was added a single time; the deck being one
    // larger shows that nothing else came with it.
    EXPECT_EQ(std::count(second.begin(), second.end(), chosen), 1) << "a reward is no card of the starting deck";
    EXPECT_EQ(GameManager::DeckAdditions().size(), 1u) << "SKIP adds nothing";
    EXPECT_EQ(CampaignStats::Current().deckAdditions, taken) << "the figures keep the deck's cards";
}

// Every island must be reachable by a tap from the view a player has, up to the victory panel.
// The campaign is won when its last territory is, which the player reaches by any road of
// territories; every fight is won at once, as the map is under test here.
TEST_F(MapSceneTest, TheWholeCampaignIsWonThroughThePointer) {
    int fights = 0;
    bool inFight = false;
    // Thirty times the five-minute limit of a single fight, 540000 frames. The loop normally ends
    // when the last loaded scene is the win scene.
    for (int frame = 0; frame < 30 * 5 * 60 * 60 && Loader::LastLoadedScene() != Loader::Scene::WinScene; ++frame) {
        for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
        Tick();
        const bool fighting = FightManager::MainChar() && FightManager::EnnemyChar();
        // True only on the first frame of a fight, so a fight that lasts many frames is counted
        // once and its enemy weakened once.
        if (fighting && !inFight) {
            ++fights;
            CurrentFight::State().enemy.hp = 1;
        }
        // Goes back to false between fights, which lets the next one be noticed.
        inFight = fighting;
    }
    // On failure the automatic player's own account of its steps is printed, to show where it got
    // stuck.
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::WinScene) << "after " << fights << " fights:\n" << steps.str();
    EXPECT_GT(fights, 0);
    // The map has 19 points and each fight here should be won, so a higher count would mean that a
    // point was fought twice.
    EXPECT_LE(fights, 19) << "at most one fight a point";
}

}  // namespace
}  // namespace dm::test
