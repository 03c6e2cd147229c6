#include "menu/CampaignMenu.h"

#include "core/Loader.h"
#include "map/CampaignFile.h"
#include "map/GameManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace dm {

void CampaignMenu::Describe(TypeBuilder<CampaignMenu>& t) {
    t.Field("column", &CampaignMenu::column)
        .Field("play", &CampaignMenu::play)
        .Field("continueButton", &CampaignMenu::continueButton)
        .Field("newCampaign", &CampaignMenu::newCampaign)
        .Field("question", &CampaignMenu::question)
        .Field("spacing", &CampaignMenu::spacing, 0.0f, 1000.0f)
        .Field("buttonHeight", &CampaignMenu::buttonHeight, 0.0f, 1000.0f)
        .Operation("Continue", &CampaignMenu::Continue)
        .Operation("AskNewCampaign", &CampaignMenu::AskNewCampaign)
        .Operation("StartOver", &CampaignMenu::StartOver)
        .Operation("Cancel", &CampaignMenu::Cancel);
}

void CampaignMenu::OnStart() {
    const auto& stored = CampaignFile::Stored();
    const bool toContinue = stored && !stored->won;
    if (SceneNode* n = play.Get()) n->SetActive(!stored);
    if (SceneNode* n = continueButton.Get()) n->SetActive(toContinue);
    if (SceneNode* n = newCampaign.Get()) n->SetActive(stored.has_value());
    if (SceneNode* n = question.Get()) n->SetActive(false);
    Stack();
}

void CampaignMenu::Stack() {
    SceneNode* c = column.Get();
    if (!c) return;
    int shown = 0;
    for (auto& child : c->Children()) {
        if (!child->ActiveSelf() || !child->GetComponent<Button>()) continue;
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -spacing * float(shown)});
        ++shown;
    }
    if (auto* rect = c->GetComponent<RectTransform>(); rect && shown > 0)
        rect->SetSizeDelta({rect->SizeDelta().x, spacing * float(shown - 1) + buttonHeight});
}

void CampaignMenu::Continue() {
    if (!CampaignFile::Stored()) return;
    // A fight left for the menu: the manager kept its save file and rebuilds the map from it.
    if (!GameManager::HasInstance()) CampaignFile::ContinueOnNextMap();
    Loader::LoadScene(Loader::Scene::MapScene);
}

void CampaignMenu::AskNewCampaign() {
    if (SceneNode* q = question.Get()) q->SetActive(true);
    else StartOver();
}

// The stored file stays until the new campaign is first stored, on its map.
void CampaignMenu::StartOver() {
    CampaignFile::Forget();
    if (GameManager::HasInstance()) World::Destroy(GameManager::Instance()->Node());
    Loader::LoadScene(Loader::Scene::MapScene);
}

void CampaignMenu::Cancel() {
    if (SceneNode* q = question.Get()) q->SetActive(false);
}

}  // namespace dm
