#include "menu/ColourBlindCue.h"

#include "menu/PlayerSettings.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"

namespace dm {
namespace {
bool Shows(const Image& image) { return PlayerSettings::On(Setting::colourBlindCues) && image.sprite; }
}  // namespace

void ColourBlindCue::Follow() {
    for (Image* image : Node()->GetComponents<Image>()) image->SetEnabled(Shows(*image));
}

}  // namespace dm
