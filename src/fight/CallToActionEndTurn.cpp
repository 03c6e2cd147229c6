/*
 * Drives the alpha of the image on its own node from the player's mana.
 */
#include "fight/CallToActionEndTurn.h"

#include "platform/base/Time.h"

namespace dm {

void CallToActionEndTurn::Describe(TypeBuilder<CallToActionEndTurn>& t) {
    t.Field("_player", &CallToActionEndTurn::_player);
}

void CallToActionEndTurn::OnStart() { image = Handle<Image>(GetComponent<Image>()); }

void CallToActionEndTurn::OnLateUpdate() {
    MainCharStatsManager* player = _player.Get();
    Image* img = image.Get();
    if (!player || !img) return;
    if (player->CurrentMana() != 0) {
        img->color.a = 0;
        return;
    }
    // Only the alpha changes, so the authored tint stays. At 0.5 s it is 0.5 rising, at 1.5 s 0.5
    // falling.
    img->color.a = PingPong(Time::GameTime());
}

}  // namespace dm
