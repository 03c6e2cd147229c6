/*
 * Finds the image on its own node once at start, then sets its alpha from the game clock every
 * frame.
 */
#include "menu/MenuManager.h"

#include "core/Loader.h"
#include "platform/base/Time.h"

namespace dm {

void MenuManager::Describe(TypeBuilder<MenuManager>& t) { t.Operation("SceneLoader", &MenuManager::SceneLoader); }

void MenuManager::SceneLoader() { Loader::LoadScene(Loader::Scene::MapScene); }

void MenuManager::OnStart() { image = Handle<Image>(GetComponent<Image>()); }

void MenuManager::OnUpdate() {
    // At 0.25 seconds alpha is 0.25, and at 1.25 it is 0.75 on the way back.
    if (Image* img = image.Get()) img->color.a = PingPong(Time::GameTime());
}

}  // namespace dm
