#include "platform/Backend.h"

namespace dm {

std::vector<ScriptedInput> InputSchedule::Take(long frame) {
    auto [begin, end] = byFrame_.equal_range(frame);
    std::vector<ScriptedInput> due;
    for (auto it = begin; it != end; ++it) due.push_back(it->second);
    byFrame_.erase(begin, end);
    return due;
}

void InputSchedule::Take(long frame, std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    for (auto& s : Take(frame)) {
        if (s.isKey) keys.push_back(s.key);
        else pointer.push_back(s.pointer);
    }
}

}  // namespace dm
