#include "platform/base/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/base/JsonFile.h"

namespace dm {
namespace fs = std::filesystem;
namespace {

std::string Why(const char* step) { return std::string(step) + " (" + std::strerror(errno) + ")"; }

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// "20270104-061500" in the player's local time.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool WriteFileWhole(const fs::path& file, const std::string& text, std::string& error) {
    const fs::path temporary = fs::path(file).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Why("cannot be created");
        return false;
    }
    const bool written = WriteAll(fd, text);
    const int writeErrno = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        errno = written ? errno : writeErrno;
        error = Why(!written ? "cannot be written" : !synced ? "cannot be flushed to the disk" : "cannot be closed");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Why("cannot replace the old file");
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is on the disk once the folder is.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<fs::path> DataFolder::DesktopDefault() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "deckmarch";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "deckmarch";
    return std::nullopt;
}

DataFolder::Read DataFolder::ReadJson(const std::string& name, std::size_t maxBytes, nlohmann::json& out,
                                      std::string& error) {
    if (!folder_) return Read::missing;
    const fs::path file = *folder_ / name;
    std::error_code ec;
    if (!fs::exists(file, ec)) return Read::missing;
    std::string text;
    if (!ReadWholeFile(file, text, error, maxBytes)) return Read::bad;
    auto json = ParseJsonText(text, error);
    if (!json) return Read::bad;
    out = *json;
    return Read::read;
}

bool DataFolder::Write(const std::string& name, const std::string& text, std::string& error) {
    if (!folder_) return true;
    std::error_code ec;
    fs::create_directories(*folder_, ec);
    if (ec) {
        error = "the folder " + folder_->string() + " cannot be made (" + ec.message() + ")";
        return false;
    }
    const fs::path file = *folder_ / name;
    if (!WriteFileWhole(file, text, error)) return false;
    if (afterWrite_) afterWrite_(file);
    return true;
}

std::optional<fs::path> DataFolder::SetAside(const std::string& name, std::string& error) {
    if (!folder_) return std::nullopt;
    const fs::path file = *folder_ / name;
    const fs::path stem = file.stem(), extension = file.extension();
    const std::string dated = stem.string() + ".bad-" + Stamp();
    // Two bad files within a second keep both.
    fs::path aside = *folder_ / (dated + extension.string());
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = *folder_ / (dated + "-" + std::to_string(n) + extension.string());
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot be set aside (" + ec.message() + ")";
        return std::nullopt;
    }
    if (afterWrite_) afterWrite_(aside);
    return aside;
}

void DataFolder::Reset() { folder_.reset(); }

}  // namespace dm
