#pragma once
// Writes an information line when called by name, so authored callbacks (a button's onClick)
// can leave a trace: {"target": "Showcase", "call": "Write", "arg": "Play clicked"}.
#include <string>

#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class LogWriter : public NodeBehaviour {
public:
    static void Describe(TypeBuilder<LogWriter>& t);
    void Write(const std::string& text);
};

}  // namespace dm
