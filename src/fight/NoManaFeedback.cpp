/*
 * Answers a refusal with a shake, a colour flash on the number and a message shown for a while.
 * Play may be called again while the last showing still runs.
 */
#include "fight/NoManaFeedback.h"

#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void NoManaFeedback::Describe(TypeBuilder<NoManaFeedback>& t) {
    t.Field("shaker", &NoManaFeedback::shaker)
        .Field("shake", &NoManaFeedback::shake)
        .Field("number", &NoManaFeedback::number)
        .Field("message", &NoManaFeedback::message)
        .Field("flashColor", &NoManaFeedback::flashColor)
        .Field("showTime", &NoManaFeedback::showTime, 0.1f, 10.0f)
        .Operation("Play", &NoManaFeedback::Play);
}

void NoManaFeedback::OnStart() {
    // The resting colour is read once, before any flash, so a restart halfway cannot take a flash
    // tint for it.
    if (Text* n = number.Get()) restColor_ = n->color;
    if (SceneNode* m = message.Get()) m->SetActive(false);
}

void NoManaFeedback::Play() {
    if (ShakeManager* s = shaker.Get(); s && shake) s->AddShake(shake);
    showing_.Stop();
    showing_ = StartRoutine(Show());
}

TimedRoutine NoManaFeedback::Show() {
    if (SceneNode* m = message.Get()) m->SetActive(true);
    const Animation flash = [this](float t) {
        // Starts at flashColor and fades back: with showTime 2, t = 0.5 is a quarter of the way.
        if (Text* n = number.Get()) n->color = Rgba::Lerp(flashColor, restColor_, t / showTime);
    };
    co_await Animate{showTime, &flash};
    if (Text* n = number.Get()) n->color = restColor_;
    if (SceneNode* m = message.Get()) m->SetActive(false);
}

}  // namespace dm
