#include "platform/WidgetEvents.h"

namespace dm {

// Widgets arrive with the canvas layer; until then nothing catches the pointer.
bool WidgetEvents::PointerOverWidget() { return false; }
void WidgetEvents::Run() {}
void WidgetEvents::Reset() {}

}  // namespace dm
