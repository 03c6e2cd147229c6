/*
 * Checks which hover, click and release calls the game manager sends to the object under the
 * pointer, and how it keeps the lines between territories and its own single instance. In the
 * dispatch tests two boxes write their calls to a shared journal; a test queues pointer events,
 * runs frames with Tick and reads the journal through Calls. Where a Tick stands decides which
 * events fall in the same frame, and so which calls are expected.
 */
#include "MapFixture.h"
#include "TestBehaviours.h"
#include "core/Loader.h"

namespace dm::test {
namespace {

// Writes each pointer call it gets to the journal as "label:call".
class ClickRecorder : public NodeBehaviour, public IClickable {
public:
    std::string label;
    void MouseHover() override { Journal().push_back(label + ":hover"); }
    void MouseClick() override { Journal().push_back(label + ":click"); }
    void MouseRelease() override { Journal().push_back(label + ":release"); }
    void MouseHoverEnd() override { Journal().push_back(label + ":end"); }
};

// A and B are 2-unit cubes centred at x = -3 and x = 3, so A ends at -2 and B starts at 2, which
// leaves room for a third collider between them.
class GameManagerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Journal().clear();
        Begin();
        a = Box("A", {-3, 0, 0});
        b = Box("B", {3, 0, 0});
        End();
    }
    ClickRecorder* Box(const std::string& name, Vec3 at) {
        SceneNode* n = World::Get().CreateNode(name);
        n->SetPosition(at);
        n->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        auto* r = n->AddComponent<ClickRecorder>();
        r->label = name;
        return r;
    }
    void Move(NodeBehaviour* to) { Pointer(PointerEvent::Action::Move, ScreenOf(to->Node()->Position())); }
    void MoveToEmptySky() { Pointer(PointerEvent::Action::Move, {640, 710}); }
    // Copies the journal before clearing it, so each expectation sees only the calls made since
    // the previous read.
    std::vector<std::string> Calls() {
        auto j = Journal();
        Journal().clear();
        return j;
    }

    ClickRecorder* a = nullptr;
    ClickRecorder* b = nullptr;
};

TEST_F(GameManagerTest, DispatchRules) {
    using V = std::vector<std::string>;
    Move(a);
    Tick();
    EXPECT_EQ(Calls(), V{}) << "not clickable: nothing is sent";

    // No pointer event is queued after this, yet A gets its hover: the frame tests the last known
    // pointer position, not only fresh movement.
    manager->SetIsClickable(true);
    Tick();
    EXPECT_EQ(Calls(), V{"A:hover"});
    MoveToEmptySky();
    Tick();
    EXPECT_EQ(Calls(), V{}) << "a ray that hits nothing changes nothing";
    Move(b);
    Tick();
    EXPECT_EQ(Calls(), (V{"A:end", "B:hover"})) << "A stayed the remembered object";

    Pointer(PointerEvent::Action::Down, ScreenOf(b->Node()->Position()));
    Pointer(PointerEvent::Action::Up, ScreenOf(b->Node()->Position()));
    Tick();
    EXPECT_EQ(Calls(), V{"B:click"}) << "press and release in one frame: the press only";

    Pointer(PointerEvent::Action::Down, ScreenOf(b->Node()->Position()));
    // Puts the press and the release in different frames; without it the release would be dropped,
    // as in the case above.
    Tick();
    Move(a);
    Pointer(PointerEvent::Action::Up, ScreenOf(a->Node()->Position()));
    Tick();
    EXPECT_EQ(Calls(), (V{"B:click", "B:end", "A:hover", "A:release"})) << "the release goes to the object under it";

    // A finger: the first news of it is the press itself.
    Pointer(PointerEvent::Action::Down, ScreenOf(b->Node()->Position()));
    Tick();
    EXPECT_EQ(Calls(), (V{"A:end", "B:hover", "B:click"}));
}

TEST_F(GameManagerTest, ANodeWithoutClickableEndsTheHoverAndARemovedObjectGetsNoCall) {
    // Has a collider but no IClickable, so the ray hits it and finds nothing to call.
    SceneNode* plain = World::Get().CreateNode("Plain");
    plain->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    manager->SetIsClickable(true);
    Move(a);
    Tick();
    Pointer(PointerEvent::Action::Move, ScreenOf({0, 0, 0}));
    Tick();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A:hover", "A:end"}));
    Move(a);
    Tick();
    World::Destroy(a->Node());
    Tick();
    // Discards the second A:hover and anything logged around the removal, so the last check shows
    // that moving to B brings no A:end.
    Calls();
    Move(b);
    Tick();
    EXPECT_EQ(Calls(), std::vector<std::string>{"B:hover"});
}

TEST_F(GameManagerTest, NoMainCameraWarnsAndDispatchesNothing) {
    const Vec2 overA = ScreenOf(a->Node()->Position());
    World::Destroy(Camera::Main()->Node());
    Tick();
    manager->SetIsClickable(true);
    Pointer(PointerEvent::Action::Move, overA);
    Tick();
    EXPECT_TRUE(log_.Has("Camera.main not found"));
    EXPECT_TRUE(Calls().empty());
}

class TerritoryLinksTest : public MapTest {};

TEST_F(TerritoryLinksTest, OneLinePerPairUnderBothOrdersAndRemovalTakesAllOfATerritorysLines) {
    Begin();
    auto* ta = AddTerritory("A", {-6, 0, 0}, TS::noSelected, {});
    auto* tb = AddTerritory("B", {0, 0, 0}, TS::noSelected, {});
    auto* tc = AddTerritory("C", {6, 0, 0}, TS::noSelected, {});
    End();
    manager->AddLinkBetweenTerritories(ta, tb);
    manager->AddLinkBetweenTerritories(tb, ta);
    manager->AddLinkBetweenTerritories(ta, ta);
    EXPECT_EQ(LinesNamed("link A B"), 1);
    EXPECT_EQ(LinesNamed("link B A"), 0);
    // One line is stored under two keys, (A, B) and (B, A), so the three calls leave 2 entries:
    // the reversed call adds no line and a link from A to itself is ignored.
    ASSERT_EQ(manager->TerritoriesLink().size(), 2u);
    LineRenderer* ab = manager->TerritoriesLink().at({ta->GetInstanceID(), tb->GetInstanceID()}).Get();
    EXPECT_EQ(ab, manager->TerritoriesLink().at({tb->GetInstanceID(), ta->GetInstanceID()}).Get());
    EXPECT_EQ(ab->positions, (std::vector<Vec3>{ta->MyHub()->Node()->Position(), tb->MyHub()->Node()->Position()}));
    EXPECT_FLOAT_EQ(ab->startWidth, 3);
    EXPECT_FLOAT_EQ(ab->endWidth, 3);

    manager->AddLinkBetweenTerritories(tb, tc);
    manager->AddLinkBetweenTerritories(ta, tc);
    // Three pairs make 6 entries; removing B takes the 4 of A-B and B-C and leaves the 2 of A-C.
    manager->RemoveAllLinksOfATerritorry(tb);
    Tick();
    EXPECT_EQ(manager->TerritoriesLink().size(), 2u);
    EXPECT_EQ(LinesNamed("link A B") + LinesNamed("link B C"), 0);
    EXPECT_EQ(LinesNamed("link A C"), 1);
}

TEST_F(TerritoryLinksTest, ASecondManagerDestroysItselfAndTheFirstOneSurvivesLoads) {
    Begin();
    End();
    EXPECT_TRUE(World::Get().SurvivesLoads(manager->Node()));
    EXPECT_EQ(Loader::OnSceneLoaded().Count(), 1u);
    SceneNode* copy = World::Get().CreateNode("GameManager");
    copy->AddComponent<GameManager>();
    Tick();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(World::Get().FindObjectsOfType<GameManager>().size(), 1u);
    // Still 1, so the copy leaves no second handler behind for scene loads.
    EXPECT_EQ(Loader::OnSceneLoaded().Count(), 1u);
    EXPECT_EQ(gameStates->CurrentState(), &gsMapView);
    gameStates->SetStateFight();
    EXPECT_EQ(gameStates->CurrentState(), &gsFight);
}

}  // namespace
}  // namespace dm::test
