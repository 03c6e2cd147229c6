#pragma once
// --record: writes the input of a game as it is played, as a --script file that plays it again.
// Its first line holds the seed and its last the frames run ({"frames": N}), so
// `--script FILE --seed N` (or the script alone) gives the same run.
#include <fstream>
#include <string>

namespace dm {

class InputRecorder {
public:
    // False when the file cannot be written.
    bool Open(const std::string& file, unsigned seed);
    // Adds the frame count and closes the file.
    void Close(long frames);

private:
    std::ofstream out_;
};

}  // namespace dm
