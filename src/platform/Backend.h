#pragma once
// What differs between the headless and the windowed game: where time and input come from,
// and whether anything is drawn.
#include <map>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace dm {

// One scripted input: at the start of frame `frame` (0 is the first frame), a pointer action
// or a key press.
struct ScriptedInput {
    long frame = 0;
    bool isKey = false;
    PointerEvent pointer;
    std::string key;
};

// Scripted input waiting for its frame: what a backend's Queue keeps until that frame's Poll.
class InputSchedule {
public:
    void Add(const ScriptedInput& input) { byFrame_.emplace(input.frame, input); }
    // The input of `frame`, in the order it was added; it leaves the schedule.
    std::vector<ScriptedInput> Take(long frame);
    // The same as pointer events and key presses, appended to the frame's.
    void Take(long frame, std::vector<PointerEvent>& pointer, std::vector<std::string>& keys);

private:
    std::multimap<long, ScriptedInput> byFrame_;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Real seconds since the previous frame.
    virtual double FrameSeconds() = 0;
    // Pointer events and key presses of this frame, in order.
    virtual void Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) = 0;
    // Draws the scenes (3D, then widgets); the GUI pass follows, then Present.
    virtual void Render() {}
    virtual void Present() {}
    virtual bool QuitRequested() const { return false; }
    // Input to deliver on a later frame, as a person would give it (scripts, the automatic
    // player); NextFrame is the frame whose input the next Poll delivers.
    virtual void Queue(const ScriptedInput& input) = 0;
    virtual long NextFrame() const = 0;
};

}  // namespace dm
