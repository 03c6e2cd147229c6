/*
 * Checks each changed asset file and applies it to the running game, or shows why it could not.
 * Poll passes every path the watcher reports to TakeUp, which gathers the errors, then either
 * reports them and stops, or clears the band and restarts the active scene if the change concerns
 * it. Show builds the error band on first need and afterwards only changes its text and
 * visibility, which Shown reads back.
 */
#include "app/LiveReload.h"

#include <iostream>

#include "core/Loader.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dm {
namespace fs = std::filesystem;
namespace {
// Editors write beside the file they save (".Strike.json.swp", "Strike.json~"): not the game's.
bool IsAuthoredFile(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    return !name.empty() && name.front() != '.' && name.back() != '~' && fs::path(file).extension() == ".json";
}
// Errors shown over the picture: the first few, and how many more.
constexpr std::size_t kErrorsShown = 3;
}  // namespace

LiveReload::LiveReload(const fs::path& root) : watcher_(root) {}

void LiveReload::Poll() {
    for (const std::string& file : watcher_.Changed()) TakeUp(file);
}

void LiveReload::TakeUp(const std::string& file) {
    if (!IsAuthoredFile(file)) {
        // Dot files are passed over in silence; other files that are not authored JSON get the log
        // line.
        if (fs::path(file).filename().string().front() != '.')
            Log::Info("--watch: " + file + " changed; pictures and sounds are read again when the game starts again");
        return;
    }
    std::vector<LoadError> errors;
    const bool scene = file.rfind("scenes/", 0) == 0;
    if (scene) {
        LoadContext ctx(file, &errors);
        // The scene is built only to collect its errors, and the build is dropped at the end of
        // this statement; playing the new version takes the LoadScene below.
        if (auto json = Assets::ReadJson(file, ctx)) errors = DormantBuild::OfScene(file, *json)->Errors();
    } else {
        Assets::Reload(file, errors);
    }
    if (!errors.empty()) {
        std::string text = file + " has " + std::to_string(errors.size()) + (errors.size() == 1 ? " error" : " errors") +
                           "; the game goes on as it was:";
        for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) text += "\n" + errors[i].ToString();
        // Five errors give three lines and "and 2 more".
        if (errors.size() > kErrorsShown) text += "\nand " + std::to_string(errors.size() - kErrorsShown) + " more";
        std::cerr << "deckmarch: " << text << "\n";
        Show(text);
        return;
    }
    // Any valid change hides the band, even when its errors came from another file.
    Show("");
    const std::string& active = SceneManager::ActiveSceneName();
    const std::string name = fs::path(file).stem().string();
    // A fight is played with the cards and the enemy it started with: it starts again.
    const bool restart = scene ? name == active : active == Loader::SceneName(Loader::Scene::FightScene);
    Log::Info("Reloaded " + file + (restart ? "; " + active + " starts again" : ""));
    if (restart) SceneManager::LoadScene(active);
}

void LiveReload::Show(const std::string& text) {
    // Without errors so far there is nothing to hide, so no nodes are made.
    if (!line_ && text.empty()) return;
    if (!line_) {
        // Over every canvas of the game, kept across scenes, catching no pointer.
        SceneNode* holder = World::Get().CreateNode("LiveReloadErrors");
        World::Get().DontDestroyOnLoad(holder);
        holder->AddComponent<Canvas>()->sortingOrder = 1000;
        // A dark band across the top, so the line reads over any picture.
        SceneNode* band = World::Get().CreateNode("Errors", holder);
        auto* area = band->AddComponent<RectTransform>();
        // Anchored to both top corners with the pivot on the upper edge, the band spans the full
        // width and hangs 180 units down.
        area->SetAnchorMin({0, 1});
        area->SetAnchorMax({1, 1});
        area->SetPivot({0.5f, 1});
        area->SetSizeDelta({0, 180});
        auto* backdrop = band->AddComponent<Image>();
        backdrop->color = {0.05f, 0.06f, 0.1f, 0.85f};
        backdrop->raycastTarget = false;
        SceneNode* node = World::Get().CreateNode("Text", band);
        auto* box = node->AddComponent<RectTransform>();
        box->SetAnchorMin({0, 0});
        box->SetAnchorMax({1, 1});
        // Stretched over the band, the box is 24 units narrower and 16 shorter than it, which
        // leaves a margin.
        box->SetSizeDelta({-24, -16});
        auto* label = node->AddComponent<Text>();
        label->fontSize = 20;
        label->alignment = TextAlignment::UpperLeft;
        label->color = {1.0f, 0.55f, 0.48f, 1};
        line_ = Handle<Text>(label);
    }
    line_->text = text;
    // The parent is the band, so backdrop and text appear and vanish together.
    line_->Node()->Parent()->SetActive(!text.empty());
}

std::string LiveReload::Shown() const {
    return line_ && line_->Node()->Parent()->ActiveSelf() ? line_->text : "";
}

}  // namespace dm
