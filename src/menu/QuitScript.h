#pragma once
// Ends the application (a menu's quit button).
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class QuitScript : public NodeBehaviour {
public:
    void Quit();
    static void Describe(TypeBuilder<QuitScript>& t);
};

}  // namespace dm
