/*
 * Checks how the camera travels to a destination, and how a map is recorded before a fight and
 * restored after it. The camera tests set a destination and count frames. The save tests go round
 * a loop: Record puts a point in the fight state and has the manager create its save file,
 * ReturnToMap rebuilds the territories with other first states, and LoadSaveFile puts the recorded
 * ones over them. A restored save file is dropped, so each further round needs a new Record.
 */
#include "MapFixture.h"
#include "core/Loader.h"
#include "fx/FadeCamera.h"
#include "fx/Motion.h"

namespace dm::test {
namespace {

// A map without territories. The fixture's camera starts at (0, 12, -12), tilted; moving it to the
// origin with no rotation lets the tests read distance and turn straight from its pose.
class CameraControllerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Begin();
        // End also runs a frame, so the controller has had its first frame before the pose is
        // overwritten.
        End();
        cam->Node()->SetPosition({0, 0, 0});
        cam->Node()->SetRotation(Quat(1, 0, 0, 0));
    }
};

TEST_F(CameraControllerTest, ApproachFigures) {
    struct Case {
        const char* what;
        // A frame covers speed/60 of what is left, so the approach slows as it nears. Speed 1
        // leaves (59/60)^60, about 0.365, after 60 frames; speed 60 covers 60/60 and arrives at
        // once.
        float speed;
        int frames;
        float remaining;  // share of the 10 units left
    } cases[] = {
        {"speed 1, one frame: 1/60 of the way", 1, 1, 59.0f / 60.0f},
        {"speed 1, one second: about 36.5 % left", 1, 60, 0.3650f},
        {"speed 60: there in one frame", 60, 1, 0},
        {"speed 0: still", 0, 30, 1},
    };
    for (auto& c : cases) {
        // Each case must start the full 10 units away, not where the last one ended.
        cam->Node()->SetPosition({0, 0, 0});
        cam->SetSpeed(c.speed);
        cam->SetDestinationCamera(Vec3{10, 0, 0}, std::nullopt);
        Tick(c.frames);
        EXPECT_NEAR(10 - cam->Node()->Position().x, 10 * c.remaining, 0.01f) << c.what;
        EXPECT_EQ(cam->Node()->Rotation(), Quat(1, 0, 0, 0)) << c.what << ": no rotation destination, no turn";
    }
    cam->SetDestinationPosition(std::nullopt);
    const Vec3 here = cam->Node()->Position();
    Tick(10);
    EXPECT_EQ(cam->Node()->Position(), here) << "no destination stops the movement where it is";
}

TEST_F(CameraControllerTest, TheFirstFrameTakesTheDefaultSpeedAndRotationsTurnTheShortWay) {
    EXPECT_FLOAT_EQ(cam->Speed(), cam->_defaultSpeedCam);
    cam->SetSpeed(60);
    const Quat target = EulerDegrees({0, 90, 0});
    // A quaternion and its negative are the same rotation, so the check below takes the absolute
    // value of the dot product: 1 means equal, whichever sign the camera ends with.
    cam->SetDestinationRotation(-target);
    Tick();
    EXPECT_NEAR(std::fabs(glm::dot(cam->Node()->Rotation(), target)), 1.0f, 1e-5f);
}

// Reduced motion: no flight. The frame the destination comes keeps its picture, the next cuts to
// the destination and dissolves from that picture; a fight's fade to black keeps the camera still.
TEST_F(CameraControllerTest, ReducedMotionCutsToTheDestinationAndStaysStillWhileTheScreenDarkens) {
    auto* fade = cam->Node()->AddComponent<FadeCamera>();
    // 70 frames let the fade's own opening finish; otherwise the later check that the cut started
    // a dissolve would prove nothing.
    Tick(70);
    ASSERT_TRUE(fade->Done());
    // This switch is static, not part of the fixture, so it has to be off again before the test
    // ends.
    Motion::SetReduced(true);
    const Vec3 there{10, 0, 0};
    const Quat turned = EulerDegrees({0, 90, 0});
    cam->SetDestinationCamera(there, turned);
    Tick();
    EXPECT_EQ(cam->Node()->Position(), Vec3(0, 0, 0)) << "the view before the cut is still shown";
    Tick();
    EXPECT_EQ(cam->Node()->Position(), there);
    EXPECT_NEAR(std::fabs(glm::dot(cam->Node()->Rotation(), turned)), 1.0f, 1e-6f);
    EXPECT_FALSE(fade->Done()) << "the cut is dissolved";
    EXPECT_TRUE(fade->FadeIn());
    Tick(3);
    EXPECT_EQ(cam->Node()->Position(), there);

    // The direction is set before the fade restarts, and the new destination comes last, so the
    // camera gets it while the screen is already darkening.
    fade->SetFadeIn(false);
    fade->RedoFade();
    cam->SetDestinationPosition(Vec3{10, 20, 0});
    Tick(30);
    EXPECT_EQ(cam->Node()->Position(), there) << "a fight's start darkens the screen over a still camera";
    Motion::SetReduced(false);
    Tick(30);
    EXPECT_GT(cam->Node()->Position().y, 1.0f) << "with motion, it flies up as the screen darkens";
}

// The fight state without its scene change, so the map stays loaded.
class QuietFight : public PS_Fight {
public:
    void StateStart(PointStateMachine*) override {}
};

class SaveFileTest : public MapTest {
protected:
    // Territory A (selected, points captured, fight, discover) and B (closed, two hidden
    // points), recorded as a fight would record them.
    void SetUp() override {
        MapTest::SetUp();
        Begin();
        a = AddTerritory("A", {-5, 0, 0}, TS::selected, {PS::captured, PS::discover, PS::discover});
        b = AddTerritory("B", {5, 0, 0}, TS::noDiscover, {PS::noDiscover, PS::noDiscover});
        End();
        Record();
    }
    // The quiet state must be in place before SetStateFight, or PS_Fight's own start would run.
    // CreateSaveFile comes last so that it records the point as fighting.
    void Record() {
        a->Points()[1]->m_fight = &quietFight;
        a->Points()[1]->SetStateFight();
        manager->CreateSaveFile();
    }
    // The map built again from its authored data, then restored as the loader does.
    void ReturnToMap(std::function<void()> authorChange = {}) {
        World::Destroy(a->Node());
        World::Destroy(b->Node());
        // Destruction is deferred; this frame removes the old territories before new ones with the
        // same names are built.
        Tick();
        World::Get().BeginBuild();
        // These first states differ from the recorded ones in both territories, so a match
        // afterwards can only come from the save file.
        a = AddTerritory("A", {-5, 0, 0}, TS::noSelected, {PS::noDiscover, PS::noDiscover, PS::noDiscover});
        b = AddTerritory("B", {5, 0, 0}, TS::noSelected, {PS::discover, PS::noDiscover});
        // Runs while the build is still open, so whatever it adds is part of the map when
        // LoadSaveFile compares the two.
        if (authorChange) authorChange();
        World::Get().EndBuild();
        Loader::SetLastLoadedScene(Loader::Scene::MapScene);
        SceneLoadOperation op;
        // No frame runs between the build and the restore: the territories enter their states from
        // the first states, which must be the recorded ones by then.
        manager->LoadSaveFile(op);
    }
    std::vector<PS> FirstStates(TerritoryStateMachine* t) {
        std::vector<PS> out;
        for (auto* p : t->Points()) out.push_back(p->FirstState());
        return out;
    }
    TerritoryStateMachine* a = nullptr;
    TerritoryStateMachine* b = nullptr;
    // The points hold its address, so it lives in the fixture and not in Record.
    QuietFight quietFight;
};

TEST_F(SaveFileTest, WonAndLostFights) {
    struct Case {
        bool won;
        // The record holds captured, fight, discover. A win turns the fight into captured, a loss
        // into discover; the other two points stay as they were.
        std::vector<PS> a;
    } cases[] = {{true, {PS::captured, PS::captured, PS::discover}}, {false, {PS::captured, PS::discover, PS::discover}}};
    for (auto& c : cases) {
        if (c.won) manager->SetFightWinInSaveFile();
        ReturnToMap();
        EXPECT_EQ(a->FirstState(), TS::selected);
        EXPECT_EQ(FirstStates(a), c.a);
        EXPECT_EQ(b->FirstState(), TS::noDiscover) << "the record wins over the authored first state";
        EXPECT_EQ(FirstStates(b), (std::vector<PS>{PS::noDiscover, PS::noDiscover}));
        EXPECT_EQ(manager->CurrentSaveFile(), nullptr) << "restored once, then dropped";
        // The restore only sets first states; this frame makes the territory enter its own.
        Tick();
        EXPECT_TRUE(a->IsSelected());
        // Point 2 goes back to the fight state here, so the lost round starts from captured,
        // fight, discover again although the won round left that point captured.
        Record();  // the next round records the same map again
    }
}

TEST_F(SaveFileTest, OnlyTheMapSceneRestoresAndTheCameraGoesWhereItWas) {
    // Copied now, because the save file is gone once the map is restored.
    const std::optional<Vec3> destination = manager->CurrentSaveFile()->CamDestinationPosition();
    ASSERT_TRUE(destination);
    EXPECT_TRUE(manager->CurrentSaveFile()->CamDestinationRotation());
    Loader::SetLastLoadedScene(Loader::Scene::MenuScene);
    SceneLoadOperation op;
    manager->LoadSaveFile(op);
    EXPECT_NE(manager->CurrentSaveFile(), nullptr) << "kept for the next map";
    ReturnToMap();
    // No frame has run since the restore, so the camera was placed there and did not fly.
    EXPECT_EQ(cam->Node()->Position(), *destination);
    EXPECT_EQ(a->FirstState(), TS::selected);
}

TEST_F(SaveFileTest, MismatchedMapsRestoreWhatMatches) {
    // An extra territory stops the whole restore. An extra point does not: the three recorded
    // points are restored and the fourth keeps its authored first state.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* line;
    } cases[] = {
        {"a territory more", [this] { AddTerritory("C", {0, 0, 8}, TS::noSelected, {}); }, "error load saveFile"},
        {"a point more", [this] { AddPoint(a->Node(), 3, PS::discover); },
         "The save file does not match the map: only what matches was restored"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count below must cover this case's lines alone.
        log_.Clear();
        ReturnToMap(c.change);
        EXPECT_EQ(log_.Count(c.line), 1);
        if (std::string(c.line) == "error load saveFile") {
            EXPECT_EQ(a->FirstState(), TS::noSelected) << "nothing restored";
        } else {
            EXPECT_EQ(FirstStates(a), (std::vector<PS>{PS::captured, PS::discover, PS::discover, PS::discover}));
        }
        // Looks all territories up, since the one added by the first case is held by neither a nor
        // b.
        for (auto* t : World::Get().FindObjectsOfType<TerritoryStateMachine>()) World::Destroy(t->Node());
        Tick();
        World::Get().BeginBuild();
        a = AddTerritory("A", {-5, 0, 0}, TS::selected, {PS::captured, PS::discover, PS::discover});
        b = AddTerritory("B", {5, 0, 0}, TS::noDiscover, {PS::noDiscover, PS::noDiscover});
        End();
        SceneLoadOperation op;  // the cache of territories follows each load
        manager->LoadSaveFile(op);
        // Comes after LoadSaveFile, so that the recording works on the rebuilt territories and not
        // on the destroyed ones.
        Record();
    }
}

}  // namespace
}  // namespace dm::test
