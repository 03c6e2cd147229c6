#include "menu/MenuTypes.h"

#include "menu/CampaignMenu.h"
#include "menu/ColourBlindCue.h"
#include "menu/DragAndDrop.h"
#include "menu/DragObject.h"
#include "menu/MainMenuBehaviour.h"
#include "menu/MainMenuLauncher.h"
#include "menu/MenuManager.h"
#include "menu/PlayerSettings.h"
#include "menu/QuitScript.h"
#include "menu/SettingsPanel.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterMenuTypes() {
    Engine::Get().AddResetHook(&PlayerSettings::Reset);
    TypeRegistry::Register<MainMenuLauncher, NodeBehaviour>("MainMenuLauncher");
    TypeRegistry::Register<MenuManager, NodeBehaviour>("MenuManager");
    TypeRegistry::Register<QuitScript, NodeBehaviour>("QuitScript");
    TypeRegistry::Register<MainMenuBehaviour, NodeBehaviour>("MainMenuBehaviour");
    TypeRegistry::Register<DragAndDrop, NodeBehaviour>("DragAndDrop");
    TypeRegistry::Register<DragObject, NodeBehaviour>("DragObject");
    TypeRegistry::Register<SettingsPanel, NodeBehaviour>("SettingsPanel");
    TypeRegistry::Register<CampaignMenu, NodeBehaviour>("CampaignMenu");
    TypeRegistry::Register<ColourBlindCue, NodeBehaviour>("ColourBlindCue");
}

}  // namespace dm
