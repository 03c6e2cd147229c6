#include "app/Validate.h"

#include <algorithm>
#include <filesystem>

#include "core/Loader.h"
#include "audio/AudioEvent.h"
#include "fight/Deck.h"
#include "fight/FightLimits.h"
#include "fight/FightManager.h"
#include "map/CampaignCheck.h"
#include "platform/assets/Assets.h"
#include "platform/Engine.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/SceneManager.h"
#include "platform/scene/World.h"

namespace dm {
namespace fs = std::filesystem;
namespace {

// What the game finds by name at run time; a file can be valid and still lack one of them.
struct SceneNeed {
    Loader::Scene scene;
    const char* what;
    bool (*present)();
};
const SceneNeed kSceneNeeds[] = {
    {Loader::Scene::FightScene, "a fight scene needs a node named \"FightManager\" with a FightManager",
     [] { return World::Get().FindObjectOfType<FightManager>(true) != nullptr; }},
    {Loader::Scene::FightScene, "a fight scene needs a Deck, which deals the cards",
     [] { return World::Get().FindObjectOfType<Deck>(true) != nullptr; }},
    {Loader::Scene::FightScene, "a fight scene needs a node tagged \"HSpliter\", the line cards are played above",
     [] { return World::Get().FindWithTag("HSpliter") != nullptr; }},
};
// The folders the game loads whole, as it loads them: the type each file must be, and how many.
struct ResourceFolder {
    const char* folder;
    const TypeInfo& type;
    std::size_t limit;
    const char* needed;  // what an empty folder would mean
};
const ResourceFolder kResourceFolders[] = {
    {"CardPlayerPrefabs", RuntimeTypeOf(typeid(NodeTemplate)), kMaxDeckCards, "every fight would be played without cards"},
    {"AudioEvents", RuntimeTypeOf(typeid(AudioEvent)), std::numeric_limits<std::size_t>::max(), "the game would be silent"},
};

}  // namespace

std::vector<LoadError> ValidateAssets() {
    std::vector<LoadError> errors;
    const fs::path root = Assets::Root();
    std::vector<std::string> scenes, assets;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), root).generic_string();
        if (rel.rfind("scenes/", 0) == 0 && it->path().extension() == ".json") scenes.push_back(it->path().stem().string());
        else if (it->path().extension() == ".json") assets.push_back(rel);
    }
    if (ec) errors.push_back({root.string(), "", "cannot be listed: " + ec.message()});
    std::sort(scenes.begin(), scenes.end());
    std::sort(assets.begin(), assets.end());

    // The game loads these by name; without them it cannot go on.
    for (const auto& [scene, name] : Loader::kScenes) {
        if (!std::binary_search(scenes.begin(), scenes.end(), name))
            errors.push_back({SceneManager::ScenePath(name), "", "not found; the game loads this scene by name"});
    }
    for (const ResourceFolder& f : kResourceFolders)
        if (Resources::LoadAll(f.folder, &f.type, &errors, f.limit).empty())
            errors.push_back({"resources/" + std::string(f.folder), "", std::string("no assets: ") + f.needed});

    // Every scene is built as the game builds it, so behaviours' own checks run too.
    for (auto& s : scenes) {
        Engine::Get().Reset();
        if (!SceneManager::LoadNow(s, &errors)) continue;
        for (const SceneNeed& need : kSceneNeeds)
            if (s == Loader::SceneName(need.scene) && !need.present())
                errors.push_back({SceneManager::ScenePath(s), "", need.what});
        for (const std::string& problem : CampaignProblems()) errors.push_back({SceneManager::ScenePath(s), "", problem});
    }
    Engine::Get().Reset();
    // Behaviours load assets of their own while the scenes build (the audio manager's events),
    // without reporting here; read every asset afresh so each of their errors is reported.
    Assets::Clear();

    for (auto& a : assets) {
        LoadContext ctx(a, &errors);
        DataAsset* asset = Assets::Load(a, nullptr, ctx);
        // Templates are built once, inactive, so their fields and references are checked.
        if (auto* tmpl = dynamic_cast<NodeTemplate*>(asset)) {
            SceneNode* holder = World::Get().CreateNode("validation");
            holder->SetActive(false);
            BuildTemplate(*tmpl, holder, &errors);
            // The assets stay: each is read (and each picture decoded) once, not once a template.
            Engine::Get().ResetKeepingAssets();
        }
    }
    // A file met through several scenes reports each of its errors once.
    std::vector<LoadError> unique;
    for (auto& e : errors)
        if (std::none_of(unique.begin(), unique.end(), [&](const LoadError& u) {
                return u.file == e.file && u.place == e.place && u.reason == e.reason;
            }))
            unique.push_back(e);
    return unique;
}

}  // namespace dm
