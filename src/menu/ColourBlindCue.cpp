#include "menu/ColourBlindCue.h"

#include "menu/PlayerSettings.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"

namespace dm {
namespace {
bool Shows(const Image& image) { return PlayerSettings::On(Setting::colourBlindCues) && image.sprite; }
}  // namespace

void ColourBlindCue::Follow() {
    for (auto& component : Node()->Components())  // read at every frame: no list made
        if (auto* image = ObjectCast<Image>(component.get())) image->SetEnabled(Shows(*image));
}

}  // namespace dm
