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

// A tap as a finger gives it: the pointer comes to `at` on `frame`, presses on the next frame and
// lifts on the one after.
std::vector<ScriptedInput> ScriptedTap(Vec2 at, long frame);

// Scripted input waiting for its frame: what a backend's Queue keeps until that frame's Poll.
class InputSchedule {
public:
    // Input for a frame already polled comes with the next one.
    void Add(const ScriptedInput& input);
    // The frame whose input the next Take hands over.
    long NextFrame() const { return next_; }
    // The next frame's input, in the order it was added; it leaves the schedule, and the frame
    // after becomes the next.
    std::vector<ScriptedInput> Take();
    // The same as pointer events and key presses, appended to the frame's.
    void Take(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys);

private:
    std::multimap<long, ScriptedInput> byFrame_;
    long next_ = 0;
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
    // player); NextFrame is the frame whose input the next Poll delivers. Input for a frame
    // already polled is delivered with the next one.
    virtual void Queue(const ScriptedInput& input) = 0;
    virtual long NextFrame() const = 0;
    // A short buzz of the device, where it has one (a phone's browser); nothing elsewhere.
    virtual bool CanVibrate() const { return false; }
    virtual void Vibrate(int /*milliseconds*/) {}
};

}  // namespace dm
