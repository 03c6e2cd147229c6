#pragma once
// The menu's way into the campaign. With a stored campaign it offers CONTINUE (first, in PLAY's
// place) and NEW CAMPAIGN, which asks before the islands won are lost; with a won one, NEW
// CAMPAIGN alone; with none, PLAY. The shown buttons of the column are stacked from the top.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class CampaignMenu : public NodeBehaviour {
public:
    Handle<SceneNode> column;  // the buttons, stacked from its top
    Handle<SceneNode> play;
    Handle<SceneNode> continueButton;
    Handle<SceneNode> newCampaign;
    Handle<SceneNode> question;  // "Start over?", with START OVER and CANCEL
    float spacing = 100;        // from the top of one button to the next
    float buttonHeight = 76;

    void Continue();
    void AskNewCampaign();
    void StartOver();
    void Cancel();

    void OnStart() override;
    static void Describe(TypeBuilder<CampaignMenu>& t);

private:
    void Stack();
};

}  // namespace dm
