#pragma once
// Shows a card enlarged in the middle of the screen with its whole text: while a card is held
// still for `holdTime` seconds (a long press), or while a mouse rests on one for `hoverTime`.
// Moving the held card (a drag) puts the zoom away, and so does letting go; what the card does
// is the card controller's alone. It counts the time of a card held or hovered every frame, and
// otherwise waits for a mouse to come over a card, or for input.
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dm {

class CardZoom : public NodeBehaviour {
public:
    Handle<SceneNode> view;  // the enlarged card, shown and hidden
    Handle<Image> frame;
    Handle<Image> art;
    Handle<Text> cost;
    Handle<Text> name;
    Handle<Text> value;
    Handle<Text> description;
    float holdTime = 0.35f;  // seconds of a press held still
    float hoverTime = 0.5f;  // seconds of a mouse resting on a card
    float stillPoints = 10;  // how far the pointer may stray and still be held still

    // The card shown enlarged, or null.
    SceneNode* Shown() const { return shown_.Get(); }

    CardZoom() { SetProcessing(Processing::kOnInput); }
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<CardZoom>& t);

private:
    // Tracks the card held or under the pointer, and shows or hides the zoom.
    void Follow();
    void Show(SceneNode* card);
    void Hide();
    void Track(SceneNode* card, Handle<SceneNode>& tracked, float& elapsed);

    Handle<SceneNode> held_, hovered_, shown_;
    Vec2 pressAt_{0, 0}, lastPointer_{0, 0};
    float heldFor_ = 0, hoveredFor_ = 0;
    bool dragged_ = false;
    bool mouse_ = false;  // the pointer moved with no button down since the last press: a mouse
};

}  // namespace dm
