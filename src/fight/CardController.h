#pragma once
// Lets the player handle a card of the hand with the pointer: it rises and grows while hovered,
// follows the pointer while dragged, and when released above the play line (tagged "HSpliter")
// is played if the fight manager accepts it, or else glides back to its place.
#include "fight/Card.h"
#include "fight/SetCard.h"
#include "platform/base/Math.h"
#include "platform/input/ColliderPointerHandler.h"
#include "platform/scene/Routine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CardController final : public ColliderPointerHandler {
public:
    Vec3 CardStartingPosition() const { return _cardStartingPosition; }
    void SetCardStartingPosition(const Vec3& p) { _cardStartingPosition = p; }
    // Moves the card's place in the hand, and the card with it unless it is gliding back there
    // (the glide aims at the new place).
    void FollowHome(const Vec3& by);
    // The play line; looked up by its tag once when not authored.
    SceneNode* HorizontalSplitScreen();
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    bool IsReturning() const { return moveCorroutine.IsRunning(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnPointerOver() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    static void Describe(TypeBuilder<CardController>& t);

private:
    // While it flies off to be played, and once the fight is over (the hand is hidden), a card
    // takes no pointer events.
    bool Ignored() const;
    Vec3 CardStartingHoverPosition() const { return _cardStartingPosition + Vec3{0, 1, 0} * _hoverOffsetPosition; }
    // The point under the pointer at the card's depth.
    Vec3 PointerWorldPoint() const;
    void SetGhostCardActive(bool active) const;
    TimedRoutine MoveCardToStartingPosition(Vec3 posOnEndDrag, float duration);
    TimedRoutine PlayAnimRot();
    TimedRoutine PlayAnimScale();
    void FeedbackText();

    Handle<SetCard> cardView;
    const Card* currentCard = nullptr;
    Vec3 _cardStartingPosition{0, 0, 0};
    bool _isPlayingAnimation = false;
    float _playAnimRotDuration = 0.3f;
    float _playAnimScaleDuration = 1.0f;
    Handle<SceneNode> _horizontalSplitScreen;
    Vec3 scaleBase{1, 1, 1};
    Vec3 scaleFactor{0.2f, 0.2f, 0.2f};
    bool firstFrameHover = true;
    float _hoverOffsetPosition = 0.3f;
    RoutineHandle moveCorroutine;
    Vec3 _mOffset{0, 0, 0};
    float _mZCoord = 0;
};

}  // namespace dm
