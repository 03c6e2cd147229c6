#pragma once
// The losing screen of a campaign's fight: names the enemy that won and offers RETRY (the same
// fight again, at once) and MAP. A fight that runs on its own keeps its plain screen.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace dm {

class DefeatChoices final : public NodeBehaviour {
public:
    Handle<Text> subtitle;
    Handle<SceneNode> choices;  // RETRY and MAP, shown only in a campaign

    void Retry();
    void BackToMap();

    void OnEnable() override;
    static void Describe(TypeBuilder<DefeatChoices>& t);

private:
    bool _leaving = false;
};

}  // namespace dm
