/*
 * Follows the pointer and decides which card, if any, the enlarged view shows. A held card comes
 * first and is timed as a press; only without one is the card under a mouse looked for by raycast
 * and timed as a hover. Both times are counted by Track, and the outcome goes to Show, which
 * copies the card's face into the view, or to Hide. After each pass the update rate is chosen from
 * what is tracked, since the times advance only when updates run.
 */
#include "fight/CardZoom.h"

#include "fight/CardController.h"
#include "fight/RaiseWhileHeld.h"
#include "fight/SetCard.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {

SceneNode* HeldCard() { return RaiseWhileHeld::HeldNode(); }

// The card of the hand under the pointer, if one is there and not being played.
SceneNode* CardUnder(Vec2 pointer) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer));
    if (!hit || !hit->node) return nullptr;
    const CardController* card = hit->node->GetComponent<CardController>();
    return card && !card->IsPlayingAnimation() ? hit->node : nullptr;
}

void CopyText(const Handle<Text>& from, const Handle<Text>& to) {
    const Text* f = from.Get();
    Text* t = to.Get();
    if (!f || !t) return;
    t->text = f->text;
    t->color = f->color;
}

}  // namespace

void CardZoom::Describe(TypeBuilder<CardZoom>& t) {
    t.Field("view", &CardZoom::view)
        .Field("frame", &CardZoom::frame)
        .Field("art", &CardZoom::art)
        .Field("cost", &CardZoom::cost)
        .Field("name", &CardZoom::name)
        .Field("value", &CardZoom::value)
        .Field("description", &CardZoom::description)
        .Field("holdTime", &CardZoom::holdTime, 0.0f, 5.0f)
        .Field("hoverTime", &CardZoom::hoverTime, 0.0f, 5.0f)
        .Field("stillPoints", &CardZoom::stillPoints, 0.0f, 200.0f);
}

void CardZoom::OnStart() {
    if (SceneNode* v = view.Get()) v->SetActive(false);
    // Starting from the present position keeps the first Follow from taking the pointer's initial
    // place for a move, and so for a mouse.
    lastPointer_ = Input::PointerPosition();
}

// A change of card restarts the count, so the first frame on a card counts as 0 and time gathered
// on one card does not pass to the next. Unscaled time keeps the count independent of the game's
// time scale.
void CardZoom::Track(SceneNode* card, Handle<SceneNode>& tracked, float& elapsed) {
    if (card != tracked.Get()) {
        tracked = Handle<SceneNode>(card);
        elapsed = 0;
    } else if (card) {
        elapsed += Time::UnscaledDeltaTime();
    }
}

void CardZoom::OnUpdate() {
    Follow();
    // Only input makes a card held, or the pointer a mouse that may come to rest on a card.
    if (held_ || hovered_) SetProcessing(Processing::kEveryFrame);
    else SetProcessing(mouse_ ? Processing::kOnPointerHit : Processing::kOnInput);
}

void CardZoom::Follow() {
    const Vec2 pointer = Input::PointerPosition();
    const bool pointerMoved = pointer != lastPointer_;
    lastPointer_ = pointer;
    if (Input::GetMouseButtonDown(0)) mouse_ = false;

    if (SceneNode* held = HeldCard()) {
        // Compared before Track updates held_, so a new hold is noticed here and its starting
        // point is recorded once.
        if (held != held_.Get()) {
            pressAt_ = pointer;
            dragged_ = false;
        }
        Track(held, held_, heldFor_);
        // Makes the hover time start from 0 after the release, so the zoom does not come back at
        // once under a mouse.
        hovered_ = nullptr;
        // Stays set for the rest of the hold, so returning to the starting point does not bring
        // the zoom back. With stillPoints at 10 and 2 pixels per point, the pointer may stray 20
        // pixels.
        if (glm::distance(pointer, pressAt_) > stillPoints * Screen::PixelsPerPoint()) dragged_ = true;
        if (dragged_) Hide();
        else if (heldFor_ >= holdTime) Show(held);
        return;
    }
    // Forgetting the card makes a second press of the same one a new hold, with its own starting
    // point and time.
    held_ = nullptr;
    if (pointerMoved && !Input::GetMouseButton(0)) mouse_ = true;
    SceneNode* under = mouse_ && !Input::GetMouseButton(0) ? CardUnder(pointer) : nullptr;
    Track(under, hovered_, hoveredFor_);
    if (under && hoveredFor_ >= hoverTime) Show(under);
    else Hide();
}

void CardZoom::Show(SceneNode* card) {
    // Follow calls this on each pass once the time is reached; the face is copied only when the
    // card changes.
    if (shown_.Get() == card) return;
    const SetCard* face = card->GetComponent<SetCard>();
    if (!face) return;
    CopyText(face->manaCost, cost);
    CopyText(face->cardName, name);
    CopyText(face->effectValue, value);
    CopyText(face->description, description);
    if (Image* a = art.Get(); a && face->cardArtwork.Get()) a->sprite = face->cardArtwork.Get()->sprite;
    if (SceneNode* f = card->Find("Frame"); f && frame.Get())
        if (const Image* look = f->GetComponent<Image>()) frame.Get()->sprite = look->sprite;
    shown_ = Handle<SceneNode>(card);
    if (SceneNode* v = view.Get()) v->SetActive(true);
}

void CardZoom::Hide() {
    // The view is checked as well as the card, because the shown card's node may be gone while the
    // view is still active.
    if (!shown_.Get() && !(view.Get() && view.Get()->ActiveSelf())) return;
    shown_ = nullptr;
    if (SceneNode* v = view.Get()) v->SetActive(false);
}

}  // namespace dm
