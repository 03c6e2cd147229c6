/*
 * Registers the core behaviours and the scene enum by name, and hooks the loader and campaign
 * figures into the engine's reset.
 */
#include "core/CoreTypes.h"

#include "core/CampaignStats.h"
#include "core/CampaignStatsDisplay.h"
#include "core/Loader.h"
#include "core/LoadingProgress.h"
#include "core/SceneLink.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterCoreTypes() {
    Engine::Get().AddResetHook(&Loader::ResetState);
    // The figures are static and outlast any scene, so the reset clears them explicitly.
    Engine::Get().AddResetHook(&CampaignStats::Reset);
    // The numbers are written by hand; a change to Loader::Scene must be repeated here.
    TypeRegistry::RegisterEnum<Loader::Scene>(
        {{"LoadingScene", 0}, {"MenuScene", 1}, {"MapScene", 2}, {"FightScene", 3}, {"WinScene", 4}});
    TypeRegistry::Register<Loader::RoutineHost, NodeBehaviour>("RoutineHost");
    TypeRegistry::Register<LoaderCallBack, NodeBehaviour>("LoaderCallBack");
    TypeRegistry::Register<LoadingProgress, NodeBehaviour>("LoadingProgress");
    TypeRegistry::Register<SceneLink, NodeBehaviour>("SceneLink");
    TypeRegistry::Register<CampaignStatsDisplay, NodeBehaviour>("CampaignStatsDisplay");
}

}  // namespace dm
