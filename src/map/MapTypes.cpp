/*
 * Makes the campaign map's types known to the type registry under fixed names, and hooks the map's
 * run-wide state into the engine's reset. One function does it all: first the reset hooks, then
 * the enumerations and a record, then the state assets, and last the behaviours that sit on nodes.
 * Each class is registered with its name as text and with the base it counts as.
 */
#include "map/MapTypes.h"

#include "map/CameraController.h"
#include "map/CampaignFile.h"
#include "map/GameManager.h"
#include "map/GameStateMachine.h"
#include "map/DeckViewer.h"
#include "map/FightCard.h"
#include "map/Hub.h"
#include "map/LockedIslandHint.h"
#include "map/LockedIslandLook.h"
#include "map/PanelTuto2and3.h"
#include "map/PointEnnemyInfo.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/PointVisual.h"
#include "map/ReadablePlate.h"
#include "map/TerritoryStateMachine.h"
#include "map/TerritoryStates.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterMapTypes() {
    // The tutorial panels' flags are the run's: a new run (and a reset engine) shows them again.
    Engine::Get().AddResetHook([] { PanelTuto2and3::firstTuto2 = PanelTuto2and3::firstTuto3 = false; });
    // Only the function's address is handed over here; the stored campaign's reset runs when the
    // engine calls its hooks.
    Engine::Get().AddResetHook(&CampaignFile::Reset);
    // Pairs each authored name with its number, so these numbers must stay in step with the
    // enumeration in the class.
    TypeRegistry::RegisterEnum<TerritoryStateMachine::StartState>({{"noDiscover", 0}, {"noSelected", 1}, {"selected", 2}});
    TypeRegistry::RegisterEnum<PointStateMachine::StartState>(
        {{"noDiscover", 0}, {"discover", 1}, {"fight", 2}, {"captured", 3}});
    // This record is nested in PointVisual and registers without a name given here.
    TypeRegistry::RegisterRecord<PointVisual::visualParameters>();

    // The second type argument is the base to register under. States are data assets, not
    // behaviours on a node.
    TypeRegistry::Register<TS_NoDiscover, DataAsset>("TS_NoDiscover");
    TypeRegistry::Register<TS_NoSelected, DataAsset>("TS_NoSelected");
    TypeRegistry::Register<TS_Selected, DataAsset>("TS_Selected");
    TypeRegistry::Register<PS_NoDiscover, DataAsset>("PS_NoDiscover");
    // PointLinkState comes before PS_Discover and PS_Captured, which name it as their base.
    TypeRegistry::Register<PointLinkState, DataAsset>("PointLinkState");
    TypeRegistry::Register<PS_Discover, PointLinkState>("PS_Discover");
    TypeRegistry::Register<PS_Captured, PointLinkState>("PS_Captured");
    TypeRegistry::Register<PS_Fight, DataAsset>("PS_Fight");
    // In C++ these three derive from GameState, which is not registered here, so they are entered
    // directly under DataAsset.
    TypeRegistry::Register<GS_MapView, DataAsset>("GS_MapView");
    TypeRegistry::Register<GS_Prefight, DataAsset>("GS_Prefight");
    TypeRegistry::Register<GS_Fight, DataAsset>("GS_Fight");

    // The same holds for the manager and its state machine: their Singleton and StateMachine
    // templates are passed over and NodeBehaviour is named as the base.
    TypeRegistry::Register<GameManager, NodeBehaviour>("GameManager");
    TypeRegistry::Register<GameStateMachine, NodeBehaviour>("GameStateMachine");
    TypeRegistry::Register<CameraController, NodeBehaviour>("CameraController");
    TypeRegistry::Register<TerritoryStateMachine, NodeBehaviour>("TerritoryStateMachine");
    TypeRegistry::Register<PointStateMachine, NodeBehaviour>("PointStateMachine");
    TypeRegistry::Register<PointVisual, NodeBehaviour>("PointVisual");
    TypeRegistry::Register<Hub, NodeBehaviour>("Hub");
    TypeRegistry::Register<PanelTuto2and3, NodeBehaviour>("PanelTuto2and3");
    TypeRegistry::Register<PointEnnemyInfo, NodeBehaviour>("PointEnnemyInfo");
    TypeRegistry::Register<FightCard, NodeBehaviour>("FightCard");
    TypeRegistry::Register<DeckViewer, NodeBehaviour>("DeckViewer");
    TypeRegistry::Register<LockedIslandHint, NodeBehaviour>("LockedIslandHint");
    TypeRegistry::Register<LockedIslandLook, NodeBehaviour>("LockedIslandLook");
    TypeRegistry::Register<ReadablePlate, NodeBehaviour>("ReadablePlate");
}

}  // namespace dm
