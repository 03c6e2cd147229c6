// The shipped campaign through the real loader and scenes, played through the pointer.
#include <sstream>

#include "MapFixture.h"
#include "app/AutoPlayer.h"
#include "core/Loader.h"

namespace dm::test {
namespace {

class MapSceneTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadNow("MapScene"));
        Tick();
    }
    static TerritoryStateMachine* Territory(const std::string& name) {
        SceneNode* n = World::Get().FindNode(name);
        return n ? n->GetComponent<TerritoryStateMachine>() : nullptr;
    }
    static bool OnMap() { return World::Get().FindObjectOfType<TerritoryStateMachine>() != nullptr; }
    // Plays until a fight has been played and the map has had its first frame again.
    void PlayOneFight(std::function<void()> atFightStart = {}) {
        bool fought = false;
        for (int frame = 0; frame < 5 * 60 * 60; ++frame) {
            for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
            Tick();
            if (!fought && FightManager::MainChar() && FightManager::EnnemyChar()) {
                fought = true;
                if (atFightStart) atFightStart();
            }
            if (fought && OnMap()) {
                Tick();
                return;
            }
        }
        FAIL() << "no fight and return";
    }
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
    first = Territory("Greenhollow");
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->Points()[0]->IsCaptured());
    EXPECT_TRUE(first->Points()[1]->IsDiscover());
    EXPECT_EQ(LinesNamed("link PS_Captured to Point 1"), 1);
    EXPECT_TRUE(World::Get().FindNode("Capture")->ActiveInHierarchy()) << "the first capture explains itself";
    EXPECT_FALSE(World::Get().FindNode("Welcome")) << "the welcome panel came with the first map only";
    EXPECT_TRUE(Territory("Amber Fields")->IsNoDiscover());

    PlayOneFight();
    first = Territory("Greenhollow");
    EXPECT_TRUE(first->Points()[1]->IsCaptured());
    EXPECT_TRUE(Territory("Amber Fields")->IsNoSelected());
    EXPECT_TRUE(Territory("Mistwood")->IsNoSelected());
    EXPECT_TRUE(Territory("Bonecrag")->IsNoDiscover());
    EXPECT_EQ(LinesNamed("link Greenhollow Amber Fields"), 1);
    EXPECT_EQ(LinesNamed("link Greenhollow Mistwood"), 1);
    EXPECT_TRUE(first->CloudVFX()->ActiveSelf());
    EXPECT_EQ(Sounds("win"), 0) << "only the last territory plays win";
}

TEST_F(MapSceneTest, ALostFightLeavesThePointDiscovered) {
    PlayOneFight([] { FightManager::MainChar()->CurrentHp = 1; });
    EXPECT_EQ(log_.Count("fin du combat, défaite du joueur"), 1);
    TerritoryStateMachine* first = Territory("Greenhollow");
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->Points()[0]->IsDiscover());
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 1);
    EXPECT_TRUE(GameManager::Instance()->IsClickable());
}

// Every island must be reachable by a tap from the view a player has, up to the victory panel.
// The campaign is won when its last territory is, which the player reaches by any road of
// territories; every fight is won at once, as the map is under test here.
TEST_F(MapSceneTest, TheWholeCampaignIsWonThroughThePointer) {
    int fights = 0;
    bool inFight = false;
    for (int frame = 0; frame < 30 * 5 * 60 * 60 && Loader::LastLoadedScene() != Loader::Scene::WinScene; ++frame) {
        for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
        Tick();
        const bool fighting = FightManager::MainChar() && FightManager::EnnemyChar();
        if (fighting && !inFight) {
            ++fights;
            FightManager::EnnemyChar()->CurrentHp = 1;
        }
        inFight = fighting;
    }
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::WinScene) << "after " << fights << " fights:\n" << steps.str();
    EXPECT_GT(fights, 0);
    EXPECT_LE(fights, 19) << "at most one fight a point";
}

}  // namespace
}  // namespace dm::test
