#pragma once
// --record: writes the input of a game as it is played, as a --script file that plays it again.
// Its first line holds what else makes the run (seed, scene, window size, frame time) and its
// last the frames run ({"frames": N}), so the script alone gives the same run. Each frame's
// lines go to the file in one write as the frame ends, so a game stopped at any point leaves
// whole lines.
#include <string>

#include "platform/base/OutputFile.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {

class InputRecorder {
public:
    // False when the file cannot be written (Error() says why).
    bool Open(const std::string& file, const ScriptSettings& run);
    // Adds the frame count and closes the file; false when a write failed (Error() says why).
    bool Close(long frames);
    const std::string& Error() const { return out_.Error(); }

private:
    LineFile out_;
};

}  // namespace dm
