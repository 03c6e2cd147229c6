/*
 * Follows a point through its states: the click that starts a fight, the lines and visuals that go
 * with each state, and the tutorial panels. The fixture makes one selected territory with two
 * discovered points and an undiscovered one, and turns clicks on once the first frame has run.
 * Tests then either tap a point or set its state directly, and count frames where a flight or a
 * fade takes time. The points share one PS_Discover, so a fight starting on one of them holds back
 * clicks on the others.
 */
#include "MapFixture.h"
#include "core/Loader.h"

namespace dm::test {
namespace {

class PointTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Begin();
        territory = AddTerritory("A", {0, 0, 0}, TS::selected, {PS::discover, PS::discover, PS::noDiscover});
        End();
        manager->SetIsClickable(true);
        point = territory->Points()[0];
    }
    TerritoryStateMachine* territory = nullptr;
    PointStateMachine* point = nullptr;
};

TEST_F(PointTest, TheFightStartTravelsTwoSecondsThenSavesTheMapAndAsksForTheFight) {
    const std::optional<Vec3> before = Vec3{1, 2, 3};
    // A destination unlike any point's, so that the later checks can tell whether it was put back
    // and saved.
    cam->SetDestinationPosition(before);
    Tap(point);
    Tap(territory->Points()[1]);  // a second click on another point while the first one starts
    Tap(point);
    EXPECT_EQ(Sounds("fight"), 1);
    EXPECT_EQ(cam->DestinationPosition(), std::optional<Vec3>(point->DummyUpPoint()->Position()));
    EXPECT_FLOAT_EQ(cam->Speed(), 0.5f);
    EXPECT_TRUE(psDiscover.FightStarting());

    // Two seconds are 120 frames. The three taps took 6 and one more is held back, so this stops
    // at frame 119; the next 2 frames carry it past the end.
    Tick(120 - 6 - 1);
    EXPECT_TRUE(point->IsDiscover()) << "still flying";
    Tick(2);
    EXPECT_TRUE(point->IsFight());
    EXPECT_FALSE(territory->Points()[1]->IsFight());
    EXPECT_EQ(cam->DestinationPosition(), before) << "the destination before the click is put back";
    EXPECT_EQ(manager->NextEnnemy(), &ennemy);
    ASSERT_NE(manager->CurrentSaveFile(), nullptr);
    const SaveFile& save = *manager->CurrentSaveFile();
    EXPECT_EQ(save.CamDestinationPosition(), before);
    ASSERT_TRUE(save._territoriesSave.contains("A"));
    EXPECT_EQ(save._territoriesSave.at("A").StateTerritory(), TS::selected);
    EXPECT_EQ(save._territoriesSave.at("A").StatePoints(), (std::vector<PS>{PS::fight, PS::discover, PS::noDiscover}));
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 0);
    Tick();
    EXPECT_EQ(World::Get().ActiveScene().Name(), "LoadingScene");
}

TEST_F(PointTest, AFightStartStoppedWithItsMapDoesNotBlockLaterClicks) {
    Tap(point);
    ASSERT_TRUE(psDiscover.FightStarting());
    // Removes the point while its fight is still starting. psDiscover outlives the map and serves
    // the next one, so a start left marked there would block the tap on the new point.
    World::Destroy(territory->Node());
    Tick();
    EXPECT_FALSE(psDiscover.FightStarting());
    Begin();
    auto* again = AddTerritory("A", {0, 0, 0}, TS::selected, {PS::discover});
    End();
    Tap(again->Points()[0]);
    EXPECT_TRUE(psDiscover.FightStarting());
    EXPECT_EQ(Sounds("fight"), 2);
}

TEST_F(PointTest, LinesFollowTheStatesAndEachStateObjectNamesItsOwn) {
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 1);
    LineRenderer* line = psDiscover.LinkOf(point);
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth, 2);
    EXPECT_EQ(line->positions, (std::vector<Vec3>{territory->MyHub()->Node()->Position(), point->DummyUpPoint()->Position()}));

    int announced = 0;
    // The callback holds the counter by reference and stays subscribed, so later state changes in
    // this test raise it too; only the value after the first one is checked.
    point->OnStateChange.Add(Callback<PointStateMachine*>::Lambda([&](PointStateMachine*) { ++announced; }));
    point->SetStateDiscover();
    EXPECT_EQ(announced, 1) << "announced though nothing changed";
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 1);

    point->SetStateCaptured();
    Tick();
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 0);
    EXPECT_EQ(LinesNamed("link PS_Captured to Point 1"), 1);
    EXPECT_FLOAT_EQ(psCaptured.LinkOf(point)->startWidth, 1);
    point->SetStateDiscover();
    Tick();
    EXPECT_EQ(LinesNamed("link PS_Discover to Point 1"), 1) << "entering again draws a new line";
}

TEST_F(PointTest, ClassesNotObjectsDecideTheStateTests) {
    // A second object of the same class, not the one in m_discover, so comparing addresses would
    // give false here.
    PS_Discover other;
    point->ChangeState(&other);
    EXPECT_TRUE(point->IsDiscover());
    PointStateMachine fresh;
    fresh.m_discover = &psDiscover;
    EXPECT_FALSE(fresh.IsDiscover()) << "no state before the first frame";
    // Both the field and the current state are null now, and the comparison counts that as a
    // match.
    fresh.m_discover = nullptr;
    EXPECT_TRUE(fresh.IsDiscover()) << "an empty field matches an empty state";
}

TEST_F(PointTest, CapturedAndUndiscoveredPointsIgnoreThePointer) {
    point->SetStateCaptured();
    territory->Points()[2]->SetStateNoDiscover();
    Tap(point);
    Tap(territory->Points()[2]);
    EXPECT_FALSE(psDiscover.FightStarting());
    EXPECT_EQ(Sounds("fight"), 0);
}

TEST_F(PointTest, VisualsShowEachState) {
    PointVisual* v = point->GetPointVisual();
    auto on = [](auto& h) { return h->Node()->ActiveSelf(); };
    EXPECT_TRUE(on(v->cubeShadow) && on(v->pointLight) && on(v->colonneFX) && on(v->arrowFX) && on(v->cylindreShadow));
    EXPECT_EQ(v->pointLight->color, (Rgba{0, 1, 1, 0.8f}));
    EXPECT_EQ(v->colonneFX->startColor, (Rgba{0, 1, 1, 0.8f}));
    // The shadows fade in over timeFadeCubeShadow (1 s), from near 0.
    float first = v->cubeShadow->GetMaterial()->GetColor("_Color").a;
    // About one frame of the 60 has passed; an even fade to 0.8 would stand near 0.8 / 60 = 0.013.
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.1f);
    // One frame more than the fade needs.
    Tick(61);
    EXPECT_NEAR(v->cubeShadow->GetMaterial()->GetColor("_Color").a, 0.8f, 0.02f);
    EXPECT_NEAR(v->cylindreShadow->GetMaterial()->GetColor("_Color").a, 0.8f, 0.02f);

    point->SetStateFight();
    EXPECT_TRUE(on(v->cubeShadow) && on(v->pointLight));
    EXPECT_FALSE(on(v->colonneFX) || on(v->arrowFX) || on(v->cylindreShadow));
    point->SetStateCaptured();
    EXPECT_TRUE(v->fxCapture->ActiveSelf());
    EXPECT_EQ(v->pointLight->color, (Rgba{1, 0.8f, 0, 0.6f}));
    point->SetStateNoDiscover();
    EXPECT_FALSE(on(v->cubeShadow) || on(v->pointLight));
    EXPECT_TRUE(v->fxCapture->ActiveSelf()) << "never switched off";
}

TEST_F(PointTest, VisualsWithMissingPartsOrColoursSkipWhatTheyCannotDo) {
    PointVisual* v = point->GetPointVisual();
    // Lets the first fade finish; otherwise the cylinder's colour could still be moving and the
    // later comparison would mean nothing.
    Tick(70);
    const Rgba cylinderBefore = v->cylindreShadow->GetMaterial()->GetColor("_Color");
    World::Destroy(v->arrowFX->Node());
    Tick();
    // The missing arrow is logged, but the column still gets the captured colour: one absent part
    // does not stop the rest.
    point->SetStateCaptured();
    EXPECT_TRUE(log_.Has("Missing arrowFX Ref"));
    EXPECT_EQ(v->colonneFX->startColor, (Rgba{1, 0.8f, 0, 0.6f}));
    Tick(70);
    EXPECT_EQ(v->cylindreShadow->GetMaterial()->GetColor("_Color"), cylinderBefore);

    // Leaves only entry 0, so the captured state finds no colour while the discovered state still
    // has one.
    v->visualInfo.resize(1);
    v->timeFadeCubeShadow = 0;
    point->SetStateCaptured();
    EXPECT_TRUE(log_.Has("PointVisual of \"Point 1\" has no colour 1"));
    point->SetStateDiscover();
    Tick();
    EXPECT_FLOAT_EQ(v->cubeShadow->GetMaterial()->GetColor("_Color").a, 0.8f) << "no fade time: at once";
}

TEST_F(PointTest, TutorialPanelsShowOncePerRunAndHoldTheClicks) {
    SceneNode* panel2 = World::Get().CreateNode("Discover panel");
    SceneNode* panel3 = World::Get().CreateNode("Capture panel");
    panel2->SetActive(false);
    panel3->SetActive(false);
    for (PointStateMachine* p : territory->Points()) {
        auto* tuto = p->Node()->AddComponent<PanelTuto2and3>();
        tuto->tutoPanel2 = Handle<SceneNode>(panel2);
        tuto->tutoPanel3 = Handle<SceneNode>(panel3);
    }
    // Gives the added components a frame before the state changes they have to react to.
    Tick();
    point->SetStateFight();
    EXPECT_FALSE(panel2->ActiveSelf()) << "a fight shows nothing";
    territory->Points()[2]->SetStateDiscover();
    EXPECT_TRUE(panel2->ActiveSelf());
    EXPECT_FALSE(manager->IsClickable());
    panel2->SetActive(false);
    // Stands in for closing the panel: it is hidden above, and clicks are allowed again here.
    territory->AllowGameManagerToClick(true);
    // This point is discovered already, but setting the state again is still announced, so it does
    // test that the panel stays away the second time.
    territory->Points()[1]->SetStateDiscover();
    EXPECT_FALSE(panel2->ActiveSelf()) << "shown once";
    EXPECT_TRUE(manager->IsClickable());
    point->SetStateCaptured();
    EXPECT_TRUE(panel3->ActiveSelf());
    // The flags belong to the class, not to one component, which is why a panel shown by one point
    // is not shown again by another.
    EXPECT_TRUE(PanelTuto2and3::firstTuto2 && PanelTuto2and3::firstTuto3);
}

}  // namespace
}  // namespace dm::test
