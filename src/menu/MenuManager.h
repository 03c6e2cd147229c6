#pragma once
// A menu image whose opacity pulses with the game clock (0 to 1 in one second, back in the
// next), with the operation that starts the campaign.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Image.h"

namespace dm {

class MenuManager : public NodeBehaviour {
public:
    void SceneLoader();

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<MenuManager>& t);

private:
    Handle<Image> image;
};

}  // namespace dm
