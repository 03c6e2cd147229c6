#include "fight/HideWhileCardHeld.h"

#include "fight/RaiseWhileHeld.h"
#include "platform/ui/Canvas.h"

namespace dm {

void HideWhileCardHeld::Show(bool shown) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->Enabled() != shown) canvas->SetEnabled(shown);
}

void HideWhileCardHeld::OnLateUpdate() { Show(!RaiseWhileHeld::AnyHeld()); }

// A panel shown again later (BACK, the next fight) starts on the screen.
void HideWhileCardHeld::OnDisable() { Show(true); }

}  // namespace dm
