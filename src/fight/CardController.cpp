/*
 * Turns pointer events on one card into movement, and a release into either a play or a glide
 * home. Pointer down records the card's depth and its offset from the pointer, each drag places
 * the card from those two, and pointer up asks the fight manager whether the card is played. An
 * accepted card spins and shrinks at the same time and ignores presses and drags until it is
 * enabled again. A refused one starts the return routine, whose running handle tells OnPointerExit
 * and FollowHome to leave the position alone.
 */
#include "fight/CardController.h"

#include <cmath>

#include "core/Easing.h"
#include "fight/FightManager.h"
#include "fight/ReleaseMarker.h"
#include "fight/TextFeedback.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"

namespace dm {

void CardController::Describe(TypeBuilder<CardController>& t) {
    t.Field("_horizontalSplitScreen", &CardController::_horizontalSplitScreen);
}

void CardController::OnCreate() {
    cardView = Handle<SetCard>(GetComponent<SetCard>());
    currentCard = cardView ? cardView->card : nullptr;
    _cardStartingPosition = Node()->Position();
    scaleBase = Node()->LocalScale();
    scaleFactor = Vec3{0.2f, 0.2f, 0.2f};
}

void CardController::OnEnable() {
    // PlayAnimScale leaves the card shrunk and inactive with this flag still set, so showing the
    // card again has to undo both, or it would stay small and ignore the pointer.
    _isPlayingAnimation = false;
    Node()->SetLocalScale(scaleBase);
}

void CardController::FollowHome(const Vec3& by) {
    _cardStartingPosition += by;
    // A running return recomputes the position each frame from its fixed start and the current
    // home, so a translation made here would be overwritten.
    if (!moveCorroutine.IsRunning()) Node()->Translate(by);
}

SceneNode* CardController::HorizontalSplitScreen() {
    if (!_horizontalSplitScreen) _horizontalSplitScreen = Handle<SceneNode>(World::Get().FindWithTag("HSpliter"));
    return _horizontalSplitScreen.Get();
}

bool CardController::Ignored() const {
    FightManager* fight = FightManager::Instance();
    return _isPlayingAnimation || (fight && fight->IsFightOver());
}

void CardController::OnPointerOver() {
    // The growth and lift happen once per hover: the flag stays false until OnPointerExit sets it,
    // and meanwhile makes the return routine aim at the hover height.
    if (Ignored() || !firstFrameHover) return;
    firstFrameHover = false;
    Node()->SetLocalScale(scaleBase + scaleFactor);
    // With home at y 2 and the hover offset of 0.3, a card at rest is 0.3 short of its hover
    // height and is lifted by that; one 0.5 or more away only grows.
    float d = std::fabs(Node()->Position().y - CardStartingHoverPosition().y);
    if (d < 0.5f) Node()->Translate({0, d, 0});
}

void CardController::OnPointerExit() {
    // Done before the Ignored check, so the description area closes even for a card being played
    // or after the fight has ended.
    if (SetCard* view = cardView.Get())
        if (SceneNode* area = view->descriptionArea.Get()) area->SetActive(false);
    if (Ignored()) return;
    firstFrameHover = true;
    Node()->SetLocalScale(scaleBase);
    if (!moveCorroutine.IsRunning()) Node()->SetPosition(_cardStartingPosition);
}

Vec3 CardController::PointerWorldPoint() const {
    Camera* cam = Camera::Main();
    // OnPointerDrag adds the offset back, so without a camera the card stays where it is.
    if (!cam) return Node()->Position() - _mOffset;
    Vec2 p = Input::PointerPosition();
    return cam->ScreenToWorldPoint({p.x, p.y, _mZCoord});
}

void CardController::OnPointerDown() {
    if (Ignored()) return;
    // The depth has to be stored before PointerWorldPoint is called below, which uses it to place
    // the pointer in the world. The offset then keeps the card from jumping its centre to the
    // pointer.
    if (Camera* cam = Camera::Main()) _mZCoord = cam->WorldToScreenPoint(Node()->Position()).z;
    _mOffset = Node()->Position() - PointerWorldPoint();
}

void CardController::SetGhostCardActive(bool active) const {
    FightManager* fight = FightManager::Instance();
    SceneNode* ghost = fight ? fight->GhostCard() : nullptr;
    if (!ghost) return;
    ghost->SetActive(active);
    if (ReleaseMarker* marker = active ? ghost->GetComponent<ReleaseMarker>() : nullptr) marker->Beside(*Node());
}

void CardController::OnPointerDrag() {
    if (Ignored()) return;
    Node()->SetPosition(PointerWorldPoint() + _mOffset);
    // The marker tells the truth: shown only while a release here would play the card.
    SceneNode* line = HorizontalSplitScreen();
    SetGhostCardActive(line && Node()->Position().y > line->Position().y &&
                       FightManager::WouldPlay(Node()));
}

void CardController::OnPointerUp() {
    if (Ignored()) return;
    SetGhostCardActive(false);
    Vec3 posOnEndDrag = Node()->Position();
    SceneNode* line = HorizontalSplitScreen();
    // Evaluated left to right, so the manager is asked only about a card released above the line;
    // without a line no card is played.
    if (line && posOnEndDrag.y > line->Position().y && FightManager::OnCardPlayed(Node())) {
        _isPlayingAnimation = true;
        StartRoutine(PlayAnimRot());
        StartRoutine(PlayAnimScale());
        FeedbackText();
        return;
    }
    // An earlier return is stopped first, or two routines would write the position in the same
    // frame.
    moveCorroutine.Stop();
    moveCorroutine = StartRoutine(MoveCardToStartingPosition(posOnEndDrag, 0.5f));
}

// The card's moves are animations: a run that skips settled frames need not run their frames.
// Each shows what the loop it replaces showed: the return and the spin add this frame's time
// before they move the card, the shrink after.
TimedRoutine CardController::MoveCardToStartingPosition(Vec3 posOnEndDrag, float duration) {
    const Animation move = [this, posOnEndDrag, duration](float elapsed) {
        const float t = elapsed + Time::DeltaTime();
        // Read anew each frame, so the glide follows a home moved by FollowHome and a hover that
        // begins or ends on the way. At 0.25 of 0.5 seconds the card is halfway, and Clamp01 keeps
        // the last frame from overshooting.
        Vec3 target = firstFrameHover ? _cardStartingPosition : CardStartingHoverPosition();
        Node()->SetPosition(posOnEndDrag + (target - posOnEndDrag) * Clamp01(t / duration));
    };
    co_await Animate{duration, &move};
    moveCorroutine = RoutineHandle{};
}

TimedRoutine CardController::PlayAnimRot() {
    // One full turn: 360 degrees in 0.3 seconds is 1200 degrees a second.
    const float angle = 360.0f / _playAnimRotDuration;
    const Quat saved = Node()->LocalRotation();
    const Animation spin = [this, angle, saved](float elapsed) {
        const float turned = angle * (elapsed + Time::DeltaTime());
        Node()->SetLocalRotation(saved * glm::angleAxis(glm::radians(turned), Vec3{0, 1, 0}));
    };
    co_await Animate{_playAnimRotDuration, &spin};
    // The spin is not clamped and its last frame may stop off the full turn, so the starting
    // rotation is put back exactly.
    Node()->SetLocalRotation(saved);
}

TimedRoutine CardController::PlayAnimScale() {
    const Vec3 s0 = Node()->LocalScale();
    const Animation shrink = [this, s0](float elapsed) {
        // The easing's argument falls from 1 to 0 over the duration; after 0.25 of 1 second it is
        // 0.75.
        Node()->SetLocalScale(s0 * MathTools::Easing::EaseInQuart(1 - elapsed / _playAnimScaleDuration));
    };
    co_await Animate{_playAnimScaleDuration, &shrink};
    // The shrink lasts 1 second and the spin 0.3, so the spin is due to end well before the node
    // goes inactive.
    Node()->SetActive(false);
}

void CardController::FeedbackText() {
    if (!currentCard) return;
    // The text gets a node of its own, so the card's shrinking and hiding do not touch it.
    SceneNode* node = World::Get().CreateNode("fx text");
    node->AddComponent<TextFeedback>()->PlayFeedback(std::to_string(currentCard->effectValue),
                                                     FightKinds::Of(currentCard->type), true);
}

}  // namespace dm
