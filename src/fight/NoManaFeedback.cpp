/*
 * Plays the response to a refused card: a buzz, a shake, and a routine that fades a number's
 * colour while a message is up. Play may be called again before the last run ends; it stops that
 * routine and starts a new one, so only one writes the colour and hides the message. OnStart must
 * come first, as it records the colour the fade returns to.
 */
#include "fight/NoManaFeedback.h"

#include <algorithm>
#include <cmath>

#include "fx/Vibration.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void NoManaFeedback::Describe(TypeBuilder<NoManaFeedback>& t) {
    t.Field("shaker", &NoManaFeedback::shaker)
        .Field("shake", &NoManaFeedback::shake)
        .Field("number", &NoManaFeedback::number)
        .Field("message", &NoManaFeedback::message)
        .Field("flashColor", &NoManaFeedback::flashColor)
        .Field("showTime", &NoManaFeedback::showTime, 0.1f, 10.0f)
        .Field("nearRelease", &NoManaFeedback::nearRelease)
        .Field("releaseGap", &NoManaFeedback::releaseGap)
        .Operation("Play", &NoManaFeedback::Play);
}

void NoManaFeedback::OnStart() {
    // Read once here and not in Play, where a repeat during a flash would take a half-faded tint
    // for the resting colour.
    if (Text* n = number.Get()) restColor_ = n->color;
    if (SceneNode* m = message.Get()) m->SetActive(false);
}

void NoManaFeedback::Play() {
    Vibration::Play(30);  // a short buzz: the play was refused
    if (ShakeManager* s = shaker.Get(); s && shake) s->AddShake(shake);
    showing_.Stop();
    showing_ = StartRoutine(Show());
}

void NoManaFeedback::PlaceNearPointer(SceneNode& m) const {
    const Camera* camera = Camera::Main();
    const RectTransform* box = m.GetComponent<RectTransform>();
    if (!camera || !box) return;
    // The message's half width and height in window pixels, around its pivot at its top centre.
    const Vec3 at = camera->WorldToScreenPoint(m.Position());
    const Vec3 scale = m.LossyScale();
    // The size in pixels is measured by projecting a second point, offset along the message's own
    // axis, and taking its distance from the pivot.
    const float halfWidth = std::fabs(camera->WorldToScreenPoint(m.Position() + m.Right() * (0.5f * box->RectSize().x * scale.x)).x - at.x);
    const float height = std::fabs(camera->WorldToScreenPoint(m.Position() + m.Up() * (box->RectSize().y * scale.y)).y - at.y);
    // The pivot is at the top, so the height is added to leave the gap under the message: gap 48
    // at 2 pixels per point and height 60 put the pivot 156 pixels up, the lower edge 96.
    Vec2 p = Input::PointerPosition() + Vec2{0, releaseGap * Screen::PixelsPerPoint() + height};
    // std::clamp needs its low bound not above its high one; the inner max keeps that true when
    // the message is larger than the window.
    p.x = std::clamp(p.x, halfWidth, std::max(halfWidth, static_cast<float>(Screen::Width()) - halfWidth));
    p.y = std::clamp(p.y, height, std::max(height, static_cast<float>(Screen::Height())));
    m.SetPosition(camera->ScreenToWorldPoint({p.x, p.y, at.z}));
}

TimedRoutine NoManaFeedback::Show() {
    if (SceneNode* m = message.Get()) {
        m->SetActive(true);
        if (nearRelease) PlaceNearPointer(*m);
    }
    const Animation flash = [this](float t) {
        if (Text* n = number.Get()) n->color = Rgba::Lerp(flashColor, restColor_, t / showTime);
    };
    co_await Animate{showTime, &flash};
    if (Text* n = number.Get()) n->color = restColor_;
    if (SceneNode* m = message.Get()) m->SetActive(false);
}

}  // namespace dm
