/*
 * Writes files through raw descriptors so that each failure is caught with its errno and named.
 * LineFile sends pieces straight to an open file and keeps the first error until the next Open.
 * WriteFileWhole builds a .part file, flushes it and renames it over the target. Both create files
 * and loop over partial writes through the same two helpers.
 */
#include "platform/base/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dm {
namespace {
// Writes all of `bytes`, going on after interrupted or partial writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
int Create(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }
}  // namespace

LineFile::~LineFile() { Close(); }

bool LineFile::Open(const std::string& path) {
    Close();
    path_ = path;
    error_.clear();
    fd_ = Create(path);
    if (fd_ < 0) Fail("cannot write");
    return fd_ >= 0;
}

void LineFile::Write(std::string_view piece) {
    // After the first failure nothing more is written, so no later piece can follow a gap.
    if (fd_ < 0 || !error_.empty()) return;
    if (!WriteAll(fd_, piece)) Fail("cannot write");
}

bool LineFile::Close() {
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && error_.empty()) Fail("cannot close");
        // Marks the file closed, so a second Close, such as the destructor's, does not close a
        // reused descriptor.
        fd_ = -1;
    }
    return error_.empty();
}

void LineFile::Fail(const char* what) {
    // Must run right after the failing call, before another one changes errno.
    if (error_.empty()) error_ = std::string(what) + " " + path_ + ": " + std::strerror(errno);
}

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error) {
    // A device or a pipe is written as it is: only a file can be put in place by a rename.
    struct stat st {};
    const bool inPlace = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    const std::string written = inPlace ? path : path + ".part";
    // Holds the first errno, which the close and unlink below could overwrite.
    int failure = 0;
    const int fd = Create(written);
    if (fd < 0) failure = errno;
    else {
        // The bytes must reach the disk before the rename, or a power cut could leave the new name
        // on an incomplete file. Pipes and devices skip the flush, which many of them refuse.
        if (!WriteAll(fd, bytes) || (!inPlace && ::fsync(fd) != 0)) failure = errno;
        if (::close(fd) != 0 && !failure) failure = errno;
        if (!inPlace && !failure && std::rename(written.c_str(), path.c_str()) != 0) failure = errno;
        if (!inPlace && failure) ::unlink(written.c_str());
    }
    if (failure) {
        error = "cannot write " + path + ": " + std::strerror(failure);
        return false;
    }
    // The rename itself is on the disk once its folder is.
    if (!inPlace) {
        const std::string::size_type slash = path.rfind('/');
        // "a/b.json" gives "a", "/b.json" gives "/", and a bare "b.json" the working directory.
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace dm
