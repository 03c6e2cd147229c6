/*
 * Builds scripted taps and keeps scripted input sorted by frame, handing it over one frame per
 * Take.
 */
#include "platform/Backend.h"

#include <algorithm>

namespace dm {

std::vector<ScriptedInput> ScriptedTap(Vec2 at, long frame) {
    std::vector<ScriptedInput> tap(3);
    const PointerEvent::Action actions[] = {PointerEvent::Action::Move, PointerEvent::Action::Down, PointerEvent::Action::Up};
    for (int i = 0; i < 3; ++i) {
        tap[i].frame = frame + i;
        tap[i].pointer = {actions[i], at, 0};
    }
    return tap;
}

// Input filed under a passed frame would never be found, so with next_ at 7, input for frame 3
// goes under 7.
void InputSchedule::Add(const ScriptedInput& input) { byFrame_.emplace(std::max(input.frame, next_), input); }

std::vector<ScriptedInput> InputSchedule::Take() {
    auto [begin, end] = byFrame_.equal_range(next_++);
    std::vector<ScriptedInput> due;
    for (auto it = begin; it != end; ++it) due.push_back(it->second);
    byFrame_.erase(begin, end);
    return due;
}

void InputSchedule::Take(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    if (byFrame_.empty() || byFrame_.begin()->first != next_) {  // most frames: none due
        // The count moves on even when nothing is due; otherwise input for later frames would
        // never come up.
        ++next_;
        return;
    }
    for (auto& s : Take()) {
        if (s.isKey) keys.push_back(s.key);
        else pointer.push_back(s.pointer);
    }
}

}  // namespace dm
