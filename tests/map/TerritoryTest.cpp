/*
 * Drives territory and point states on a small hand-built map and checks what follows from each
 * change. Every test lists its territories between Begin() and End(), then taps the scene or sets
 * a state directly, and reads the result from the states, the hub nodes, the camera destination,
 * the link lines, the sounds and the log. Selection ties the cases together: picking one territory
 * releases the one before it and discovers its hidden points, while capturing the last point of a
 * territory wins it and opens the territories after it.
 */
#include "MapFixture.h"

namespace dm::test {
namespace {

class TerritoryTest : public MapTest {
protected:
    // Uses the anchor without a check, so it suits only territories whose camera anchor is still
    // set.
    Vec3 AnchorOf(TerritoryStateMachine* t) { return t->DummyCam()->Position(); }
};

TEST_F(TerritoryTest, SelectingAnotherTerritoryReleasesTheFirstMovesTheCameraAndDiscoversItsPoints) {
    Begin();
    auto* a = AddTerritory("A", {-5, 0, 0}, TS::selected, {PS::discover});
    auto* b = AddTerritory("B", {5, 0, 0}, TS::noSelected, {PS::noDiscover, PS::captured});
    End();
    manager->SetIsClickable(true);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(a->Points()[0]->IsDiscover());

    // The tap lands at (6.5, 0, 1.5), on the island but off its centre.
    Tap(b->Node()->Position() + Vec3{1.5f, 0, 1.5f});
    EXPECT_TRUE(a->IsNoSelected());
    EXPECT_TRUE(a->WasSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(cam->DestinationPosition(), std::optional<Vec3>(AnchorOf(b)));
    EXPECT_TRUE(b->Points()[0]->IsDiscover());
    EXPECT_TRUE(b->Points()[1]->IsCaptured()) << "only undiscovered points are discovered";
    // The count is a running total: one after this tap, two after the next, which plays the sound
    // although the selection stays the same.
    EXPECT_EQ(Sounds("select"), 1);
    // Hub: B's selection effects on, A's off, meshes shown for both.
    EXPECT_TRUE(b->MyHub()->_fxOnSelectHub->ActiveSelf());
    EXPECT_TRUE(b->MyHub()->_canvasHub->Node()->ActiveSelf());
    EXPECT_FALSE(a->MyHub()->_fxOnSelectHub->ActiveSelf());
    EXPECT_FALSE(a->MyHub()->_meshOnSelectHub->Node()->ActiveSelf());

    // Clears the destination left by the first tap; otherwise the check below could not tell an
    // old destination from a new one.
    cam->SetDestinationPosition(std::nullopt);
    Tap(b->Node()->Position() + Vec3{1.5f, 0, 1.5f});
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(cam->DestinationPosition()) << "clicking the selected territory sets no new destination";
    EXPECT_EQ(Sounds("select"), 2);
}

// A finger on the island lands where a point stands as often as not.
TEST_F(TerritoryTest, ATapOnAHiddenOrCapturedPointSelectsItsIsland) {
    Begin();
    auto* a = AddTerritory("A", {-5, 0, 0}, TS::selected, {PS::discover});
    auto* hidden = AddTerritory("Hidden", {5, 0, 0}, TS::noSelected, {PS::noDiscover, PS::captured});
    End();
    manager->SetIsClickable(true);
    PointStateMachine* captured = hidden->Points()[1];

    Tap(captured->Node());
    EXPECT_TRUE(hidden->IsSelected()) << "through the captured point";
    // The captured point handed the tap on to its island instead of answering it with a fight.
    EXPECT_FALSE(psDiscover.FightStarting());

    // Moves the selection back to A, so that the next tap on the other island has something to
    // change.
    Tap(a->Node()->Position() + Vec3{1.5f, 0, 1.5f});
    ASSERT_TRUE(a->IsSelected());
    // The first selection discovered this point, so it has to be hidden again before it can be
    // tapped as a hidden one.
    hidden->Points()[0]->SetStateNoDiscover();
    Tap(hidden->Points()[0]->Node());
    EXPECT_TRUE(hidden->IsSelected()) << "through the hidden point";
    // Selecting the island has just discovered the point, which is what makes the same tap below
    // mean something else.
    ASSERT_TRUE(hidden->Points()[0]->IsDiscover());

    Tap(hidden->Points()[0]->Node());
    EXPECT_TRUE(psDiscover.FightStarting()) << "a discovered point takes the tap itself";
}

TEST_F(TerritoryTest, AClosedTerritoryIgnoresClicksAndHidesItsHub) {
    Begin();
    auto* a = AddTerritory("A", {0, 0, 0}, TS::noDiscover, {PS::noDiscover});
    End();
    // With map clicks on, the refusal below can only come from the territory's own state.
    manager->SetIsClickable(true);
    Tap(a->Node()->Position() + Vec3{1.5f, 0, 1.5f});
    EXPECT_TRUE(a->IsNoDiscover());
    EXPECT_EQ(Sounds("select"), 0);
    EXPECT_FALSE(a->MyHub()->Node()->Find("Tower")->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(a->MyHub()->Node()->Find("Tower")->ActiveSelf()) << "renderers are disabled, nodes stay";
}

TEST_F(TerritoryTest, ASelectedFirstStateDiscoversNoPointOnTheFirstFrame) {
    Begin();
    // Unlike a selection made by a tap, a territory that starts out selected leaves its hidden
    // points hidden.
    auto* a = AddTerritory("A", {0, 0, 0}, TS::selected, {PS::noDiscover, PS::fight});
    End();
    EXPECT_TRUE(a->Points()[0]->IsNoDiscover());
    EXPECT_TRUE(a->Points()[1]->IsNoDiscover()) << "a first state of fight starts undiscovered";
}

TEST_F(TerritoryTest, WinningOpensAndLinksTheNextTerritoriesEachTimeItIsFoundWon) {
    Begin();
    auto* a = AddTerritory("A", {0, 0, 0}, TS::selected, {PS::captured, PS::captured, PS::discover});
    auto* b = AddTerritory("B", {-6, 0, 6}, TS::noDiscover, {PS::noDiscover});
    auto* c = AddTerritory("C", {6, 0, 6}, TS::noSelected, {PS::noDiscover});
    // The successors are linked before End(), like the rest of the map's setup.
    a->_nextTerritories = {Handle<TerritoryStateMachine>(b), Handle<TerritoryStateMachine>(c)};
    End();
    int wins = 0;
    // Two of the three points are captured from the start, and that alone must not count as a win.
    a->onWin.Add(Callback<>::Lambda([&] { ++wins; }));
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(b->IsNoDiscover());

    // The third capture completes the set. B opens from noDiscover, while C, already open, keeps
    // its state and only gains a link.
    a->Points()[2]->SetStateCaptured();
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(b->IsNoSelected());
    // The opening is written to the first state as well as to the current one.
    EXPECT_EQ(b->FirstState(), TS::noSelected);
    EXPECT_TRUE(c->IsNoSelected());
    EXPECT_EQ(LinesNamed("link A B"), 1);
    EXPECT_EQ(LinesNamed("link A C"), 1);
    EXPECT_TRUE(a->CloudVFX()->ActiveSelf());
    EXPECT_EQ(a->CloudVFX()->GetComponent<ParticleSystem>()->startColor, (Rgba{0, 1, 1, 1}));
    EXPECT_TRUE(a->IsSelected()) << "being won is not a state";

    a->Points()[2]->SetStateCaptured();  // announced again, though nothing changes
    EXPECT_EQ(wins, 2);
    // A second win announcement reaches the listeners but must not draw a second line over the
    // first.
    EXPECT_EQ(LinesNamed("link A B"), 1);

    b->SetStateNoDiscover();
    Tick();
    EXPECT_EQ(LinesNamed("link A B"), 0) << "closing a territory takes its lines away";
    EXPECT_EQ(LinesNamed("link A C"), 1);
}

TEST_F(TerritoryTest, TheLastTerritoryPlaysWinTwoSecondsAfterItIsWon) {
    Begin();
    auto* a = AddTerritory("A", {0, 0, 0}, TS::selected, {PS::discover});
    auto* empty = AddTerritory("Empty", {6, 0, 0}, TS::noSelected, {});
    End();
    a->Points()[0]->SetStateCaptured();
    // At 60 frames a second, 119 frames are about 1.98 s and two more make about 2.02 s, so the
    // sound is pinned to the two-second mark with a frame to spare on either side.
    Tick(119);
    EXPECT_EQ(Sounds("win"), 0);
    Tick(2);
    EXPECT_EQ(Sounds("win"), 1);
    EXPECT_EQ(manager->TerritoriesLink().size(), 0u);
    empty->SetStateSelected();
    EXPECT_EQ(Sounds("win"), 1) << "a territory with no points is never won";
}

TEST_F(TerritoryTest, MissingHubAnchorAndCameraAreSkippedWithAWarning) {
    Begin();
    auto* a = AddTerritory("A", {0, 0, 0}, TS::noSelected, {PS::noDiscover});
    // Hub and anchor go before End(), the camera only after it, so the selection below has to cope
    // with all three being absent and still change the state and discover the point.
    World::Destroy(a->MyHub()->Node());
    a->_dummyCam = nullptr;
    a->_hub = nullptr;
    End();
    World::Destroy(cam->Node());
    Tick();
    a->SetStateSelected();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(a->Points()[0]->IsDiscover());
    EXPECT_TRUE(log_.Has("Territory \"A\" has no Hub"));
    EXPECT_TRUE(log_.Has("Territory \"A\" has no camera anchor"));
}

TEST_F(TerritoryTest, ASelectedTerritoryOfAnUnloadedMapHasNoEffect) {
    Begin();
    auto* old = AddTerritory("Old", {0, 0, 0}, TS::selected, {});
    End();
    EXPECT_EQ(tsSelected.SelectedTerritory(), old);
    World::Destroy(old->Node());
    // The tick lets the destruction finish before the next map is built, while tsSelected lives on
    // and has already held the old territory.
    Tick();
    Begin();
    auto* fresh = AddTerritory("Fresh", {0, 0, 0}, TS::selected, {});
    End();
    EXPECT_TRUE(fresh->IsSelected());
    EXPECT_EQ(tsSelected.SelectedTerritory(), fresh);
    // Released by an authored call and selected again: it stays selected.
    fresh->SetStateNoSelected();
    fresh->SetStateSelected();
    EXPECT_TRUE(fresh->IsSelected());
}

}  // namespace
}  // namespace dm::test
