/*
 * Registers the core behaviours and the scene enumeration with the type registry, and gives the
 * engine the hooks that put the static state of the loader and the campaign's figures back to its
 * start.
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
    Engine::Get().AddResetHook(&CampaignStats::Reset);
    // Built from the loader's own list, with each pair turned round: {MapScene, "MapScene"}
    // becomes {"MapScene", 2}. A scene added to that list is thus registered without a change
    // here.
    std::vector<std::pair<std::string, int>> scenes;
    for (const auto& [value, name] : Loader::kScenes) scenes.emplace_back(name, static_cast<int>(value));
    TypeRegistry::RegisterEnum<Loader::Scene>(std::move(scenes));
    TypeRegistry::Register<Loader::RoutineHost, NodeBehaviour>("RoutineHost");
    TypeRegistry::Register<LoaderCallBack, NodeBehaviour>("LoaderCallBack");
    TypeRegistry::Register<LoadingProgress, NodeBehaviour>("LoadingProgress");
    TypeRegistry::Register<SceneLink, NodeBehaviour>("SceneLink");
    TypeRegistry::Register<CampaignStatsDisplay, NodeBehaviour>("CampaignStatsDisplay");
}

}  // namespace dm
