#pragma once
// Files the game writes (a trace, a record, a picture), with every write checked: a full disk
// or an unwritable file is a reason naming the file, never a silent cut.
#include <string>
#include <string_view>

namespace dm {

// A file written a piece at a time, each piece in one write straight to the file (no buffer),
// so a process stopped at any moment, even by SIGKILL, leaves only whole pieces. The first
// failure is kept and ends the writing.
class LineFile {
public:
    LineFile() = default;
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    ~LineFile();

    // Creates (or empties) the file; false with Error() set when it cannot.
    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    void Write(std::string_view piece);
    // Closes the file; true when every write and the close succeeded.
    bool Close();
    // "cannot write FILE: No space left on device", or empty.
    const std::string& Error() const { return error_; }

private:
    void Fail(const char* what);

    std::string path_;
    int fd_ = -1;
    std::string error_;
};

// Writes `bytes` to `path` whole or not at all: to a temporary file beside it, flushed to the
// disk and renamed over `path`, then the folder flushed, so a process killed at any instant
// leaves the old file or the new one. A device or a pipe is written in place. False with
// `error` naming the file and the reason.
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace dm
