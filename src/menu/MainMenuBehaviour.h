#pragma once
// The main menu's authored layout references, for authors; no code reads them.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/RectTransform.h"

namespace dm {

class MainMenuBehaviour : public NodeBehaviour {
public:
    float TimeAlpha = 0;
    Handle<RectTransform> Circle;
    Handle<RectTransform> PlayBande;
    Handle<RectTransform> HelpBande;
    Handle<RectTransform> CreditsBande;
    Handle<RectTransform> QuitBande;

    static void Describe(TypeBuilder<MainMenuBehaviour>& t);
};

}  // namespace dm
