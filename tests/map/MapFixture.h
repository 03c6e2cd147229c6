/*
 * Builds a playable map without loading a scene. Begin opens a world build and leaves it open,
 * AddTerritory and AddPoint hang nodes and components into it, and End closes it and runs the
 * first frame. The machines are wired by writing their fields directly, with pointers to state
 * objects that the fixture itself owns. Tap then turns a place in the world into a press and a
 * release on the screen.
 */
#pragma once
// A small map built in code: a game manager, a camera with its controller, an audio manager,
// and territories with a hub, a camera anchor, a cloud and points, all sharing one set of state
// objects. Pointer input goes through the headless backend, as a person's would.
#include <memory>
#include <string>
#include <vector>

#include "fight/FightFixture.h"
#include "map/CameraController.h"
#include "map/GameManager.h"
#include "map/GameStateMachine.h"
#include "map/Hub.h"
#include "map/PanelTuto2and3.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/PointVisual.h"
#include "map/TerritoryStateMachine.h"
#include "map/TerritoryStates.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace dm::test {

// A derived SetUp calls this one first. A test that loads a shipped scene can leave out Begin and
// End, but then the manager, gameStates and cam pointers stay null.
class MapTest : public FightTest {
protected:
    using TS = TerritoryStateMachine::StartState;
    using PS = PointStateMachine::StartState;

    void SetUp() override {
        FightTest::SetUp();
        // Link lines carry the state's name, as in "link PS_Captured to Point 1", and LinesNamed
        // finds them by it.
        psDiscover.SetName("PS_Discover");
        psCaptured.SetName("PS_Captured");
    }

    // Everything but the territories, which the test adds between Begin and End.
    void Begin() {
        World& w = World::Get();
        // Stays open until End, so the components are fully wired before their first frame.
        w.BeginBuild();
        SceneNode* gm = w.CreateNode("GameManager");
        manager = gm->AddComponent<GameManager>();
        gameStates = gm->AddComponent<GameStateMachine>();
        gameStates->m_mapView = &gsMapView;
        gameStates->m_preFight = &gsPrefight;
        gameStates->m_fight = &gsFight;
        SceneNode* camNode = w.CreateNode("Main Camera");
        camNode->SetTag("MainCamera");
        // As far up as back, with a tilt of 45 degrees, the camera looks at the origin;
        // territories are best placed around it.
        camNode->SetPosition({0, 12, -12});
        camNode->SetEulerAngles({45, 0, 0});
        camNode->AddComponent<Camera>();
        cam = camNode->AddComponent<CameraController>();
        w.CreateNode("AudioManager")->AddComponent<AudioManager>();
    }
    void End() {
        World::Get().EndBuild();
        // The first frame puts the machines into their first states; before it, only the authored
        // values can be read.
        Tick();
    }

    // Call it while a build is open. The collider's top is 4 by 4, so territories need centres
    // more than 4 apart on one axis to stay clear of each other.
    TerritoryStateMachine* AddTerritory(const std::string& name, Vec3 at, TS first, std::vector<PS> points) {
        World& w = World::Get();
        SceneNode* node = w.CreateNode(name);
        node->SetPosition(at);
        auto* collider = node->AddComponent<BoxCollider>();
        collider->SetSize({4, 1, 4});
        auto* t = node->AddComponent<TerritoryStateMachine>();
        t->_firstState = first;
        t->m_noDiscover = &tsNoDiscover;
        t->m_noSelected = &tsNoSelected;
        t->m_selected = &tsSelected;
        SceneNode* hubNode = w.CreateNode("Hub", node);
        auto* hub = hubNode->AddComponent<Hub>();
        w.CreateNode("Tower", hubNode)->AddComponent<MeshRenderer>();
        SceneNode* ring = w.CreateNode("Ring", hubNode);
        // The ring, the effect, the name canvas and the cloud start inactive, so finding one
        // active means that the map's code switched it on.
        ring->SetActive(false);
        hub->_meshOnSelectHub = Handle<MeshRenderer>(ring->AddComponent<MeshRenderer>());
        SceneNode* fx = w.CreateNode("Fx", hubNode);
        fx->SetActive(false);
        hub->_fxOnSelectHub = Handle<SceneNode>(fx);
        SceneNode* canvas = w.CreateNode("Name", hubNode);
        canvas->SetActive(false);
        hub->_canvasHub = Handle<Canvas>(canvas->AddComponent<Canvas>());
        SceneNode* anchor = w.CreateNode("Anchor", node);
        // The same 45 degree view as the main camera at half the distance, aimed at the
        // territory's centre.
        anchor->SetLocalPosition({0, 6, -6});
        anchor->SetEulerAngles({45, 0, 0});
        t->_dummyCam = Handle<SceneNode>(anchor);
        SceneNode* cloud = w.CreateNode("Cloud", node);
        cloud->SetActive(false);
        cloud->AddComponent<ParticleSystem>();
        t->_cloudVFX = Handle<SceneNode>(cloud);
        for (std::size_t i = 0; i < points.size(); ++i) AddPoint(node, static_cast<int>(i), points[i]);
        return t;
    }

    // Also adds a point to a territory that already has some, as long as the build is open. The
    // index counts from 0 and the name from 1: index 3 gives "Point 4" at local x = -1 + 3 = 2.
    PointStateMachine* AddPoint(SceneNode* territory, int i, PS first) {
        World& w = World::Get();
        SceneNode* node = w.CreateNode("Point " + std::to_string(i + 1), territory);
        node->SetLocalPosition({-1.0f + 1.0f * static_cast<float>(i), 1.0f, 0});
        auto* p = node->AddComponent<PointStateMachine>();
        p->_firstState = first;
        // All points share this one pattern, so a change to it reaches every point.
        p->_ennemyPattern = &ennemy;
        p->m_noDiscover = &psNoDiscover;
        p->m_discover = &psDiscover;
        p->m_captured = &psCaptured;
        p->m_fight = &psFight;
        auto* visual = node->AddComponent<PointVisual>();
        visual->visualInfo = {PointVisual::visualParameters({0, 1, 1, 0.8f}), PointVisual::visualParameters({1, 0.8f, 0, 0.6f})};
        // Makes an inactive child for the visual to switch on.
        auto part = [&](const char* name) {
            SceneNode* n = w.CreateNode(name, node);
            n->SetActive(false);
            return n;
        };
        visual->cubeShadow = Handle<MeshRenderer>(part("Cube")->AddComponent<MeshRenderer>());
        visual->pointLight = Handle<Light>(part("Light")->AddComponent<Light>());
        visual->colonneFX = Handle<ParticleSystem>(part("Column")->AddComponent<ParticleSystem>());
        visual->arrowFX = Handle<ParticleSystem>(part("Arrow")->AddComponent<ParticleSystem>());
        visual->cylindreShadow = Handle<MeshRenderer>(part("Cylinder")->AddComponent<MeshRenderer>());
        visual->fxCapture = Handle<SceneNode>(part("Capture"));
        // With points 1 apart and boxes 0.6 wide, a gap of 0.4 keeps a tap from hitting two
        // neighbours.
        node->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
        SceneNode* up = w.CreateNode("Up", node);
        up->SetLocalPosition({0, 2, 0});
        p->dummyUpPoint = Handle<SceneNode>(up);
        return p;
    }

    using EngineTest::Tap;
    // A tap where a person would put a finger: no hover before it.
    void Tap(const Vec3& world) {
        // Press and release get a frame each. The place is projected again for the release, so it
        // stays under the finger if the camera moved in between.
        Pointer(PointerEvent::Action::Down, ScreenOf(world));
        Tick();
        Pointer(PointerEvent::Action::Up, ScreenOf(world));
        Tick();
    }
    // Declaring Tap here would hide the base class's overloads; the using declaration above keeps
    // them callable.
    void Tap(SceneNode* node) { Tap(node->Position()); }
    void Tap(NodeBehaviour* b) { Tap(b->Node()->Position()); }

    int LinesNamed(const std::string& name) const {
        int n = 0;
        // A destroyed line can still be found until its removal, so pending ones are left out of
        // the count.
        for (auto* line : World::Get().FindObjectsOfType<LineRenderer>())
            if (line->Node()->Name() == name && !line->Node()->IsPendingDestroy()) ++n;
        return n;
    }

    // The world owns these three; they are valid from Begin until their nodes are destroyed.
    GameManager* manager = nullptr;
    GameStateMachine* gameStates = nullptr;
    CameraController* cam = nullptr;
    AiPatternsModel ennemy;
    // One object of each state serves all territories or points, so anything stored in a state is
    // shared between them.
    TS_NoDiscover tsNoDiscover;
    TS_NoSelected tsNoSelected;
    TS_Selected tsSelected;
    PS_NoDiscover psNoDiscover;
    PS_Discover psDiscover;
    PS_Captured psCaptured;
    PS_Fight psFight;
    GS_MapView gsMapView;
    GS_Prefight gsPrefight;
    GS_Fight gsFight;
};

}  // namespace dm::test
