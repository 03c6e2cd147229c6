#include "fx/FadeScreen.h"

#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void FadeScreen::Describe(TypeBuilder<FadeScreen>& t) { t.Field("speed", &FadeScreen::speed).Field("delay", &FadeScreen::delay); }

void FadeScreen::OnStart() { image = Handle<Image>(GetComponent<Image>()); }

void FadeScreen::OnUpdate() {
    float a = 1 + delay - speed * static_cast<float>(Time::GameTime());
    // Colours stay in 0..1: the image is simply opaque until the fade begins.
    if (Image* img = image.Get()) img->color.a = Clamp01(a);
    if (a <= 0.05f) Node()->SetActive(false);
}

}  // namespace dm
