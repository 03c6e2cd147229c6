/*
 * Switches the target on when the pointer enters and off when this behaviour is disabled; an unset
 * target is ignored.
 */
#include "fight/HoverReveal.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void HoverReveal::Describe(TypeBuilder<HoverReveal>& t) { t.Field("target", &HoverReveal::target); }

void HoverReveal::OnPointerEnter() {
    if (SceneNode* n = target.Get()) n->SetActive(true);
}

void HoverReveal::OnDisable() {
    if (SceneNode* n = target.Get()) n->SetActive(false);
}

}  // namespace dm
