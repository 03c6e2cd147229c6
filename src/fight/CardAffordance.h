#pragma once
// Shows on a card of the hand whether the player can pay for it now: when its cost is above the
// mana left, the card is dimmed by its shade and its cost badge turns red.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace dm {

class CardAffordance final : public NodeBehaviour {
public:
    CardAffordance() { SetProcessing(Processing::kWithFrames); }
    Handle<SceneNode> shade;
    Handle<Image> costBadge;
    Rgba unaffordableColor{1, 0.3f, 0.25f, 1};

    bool Affordable() const;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<CardAffordance>& t);

private:
    Rgba BadgeColor(bool affordable) const;

    Rgba badgeColor_{1, 1, 1, 1};
};

}  // namespace dm
