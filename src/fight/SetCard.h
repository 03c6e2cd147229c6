#pragma once
// Fills a card's face from its Card asset: cost, name, picture, signed value and description.
#include "fight/Card.h"
#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class SetCard final : public NodeBehaviour {
public:
    Rgba UserColor{0, 1, 1, 1};
    Rgba AttackColor{1, 0, 0, 1};
    Rgba HealColor{0, 1, 0, 1};
    Card* card = nullptr;
    Handle<Text> manaCost;
    Handle<Text> cardName;
    Handle<Image> cardArtwork;
    Handle<Text> effectValue;
    Handle<Image> effectSprite;  // the frame; takes the card type's picture below when it is set
    Sprite* attackFrame = nullptr;
    Sprite* healFrame = nullptr;
    Sprite* trapFrame = nullptr;
    Handle<Image> kindIcon;  // the kind's shape (a ColourBlindCue shows it)
    Handle<Text> description;
    Handle<SceneNode> descriptionArea;  // hidden when the pointer leaves the card

    // When the card is shown (drawn), so its first frame on screen is already filled in.
    void OnEnable() override { Fill(); }
    // Shows another card on this face (a face outside the fight: rewards, the deck).
    void Show(Card* shown);
    static void Describe(TypeBuilder<SetCard>& t);

private:
    void Fill();
};

}  // namespace dm
