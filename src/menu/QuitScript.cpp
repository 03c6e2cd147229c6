/*
 * Offers the Quit operation, which asks the engine to stop; the current frame still finishes.
 */
#include "menu/QuitScript.h"

#include "platform/Engine.h"

namespace dm {

void QuitScript::Describe(TypeBuilder<QuitScript>& t) { t.Operation("Quit", &QuitScript::Quit); }

void QuitScript::Quit() { Application::Quit(); }

}  // namespace dm
