#include "fight/CallToActionEndTurn.h"

#include <cmath>

#include "platform/base/Time.h"

namespace dm {

void CallToActionEndTurn::Describe(TypeBuilder<CallToActionEndTurn>& t) {
    t.Field("_player", &CallToActionEndTurn::_player);
}

void CallToActionEndTurn::OnStart() { image = Handle<Image>(GetComponent<Image>()); }

void CallToActionEndTurn::OnUpdate() {
    MainCharStatsManager* player = _player.Get();
    Image* img = image.Get();
    if (!player || !img) return;
    if (player->CurrentMana() != 0) {
        img->color.a = 0;
        return;
    }
    float t = static_cast<float>(std::fmod(Time::GameTime(), 2.0));
    img->color.a = t <= 1 ? t : 2 - t;
}

}  // namespace dm
