/*
 * Reads, writes and sets aside the player's files by name inside one folder shared by the whole
 * process. Each file operation looks at that folder first and leaves the disk alone when there is
 * none. Reading goes through the size and depth limits of the JSON helpers, writing through
 * WriteFileWhole. A file written or renamed is then passed to the afterWrite_ hook, if one is set.
 */
#include "platform/base/DataFolder.h"

#include <cstdlib>
#include <ctime>

#include "platform/base/JsonFile.h"
#include "platform/base/OutputFile.h"

namespace dm {
namespace fs = std::filesystem;
namespace {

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

std::optional<fs::path> DataFolder::DesktopDefault() {
    // A relative XDG_DATA_HOME is passed over, as it would depend on the working directory; HOME
    // is tried next.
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
    // Assigned only after a full parse, so on missing or bad the caller's value is unchanged.
    out = *json;
    return Read::read;
}

bool DataFolder::Write(const std::string& name, const std::string& text, std::string& error) {
    // No folder counts as success: a run that keeps nothing has no error to report.
    if (!folder_) return true;
    std::error_code ec;
    fs::create_directories(*folder_, ec);
    if (ec) {
        error = "cannot write " + (*folder_ / name).string() + ": the folder cannot be made (" + ec.message() + ")";
        return false;
    }
    const fs::path file = *folder_ / name;
    if (!WriteFileWhole(file.string(), text, error)) return false;
    // The file is complete under its final name by now, so the hook can copy it.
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
    // settings.json becomes settings.bad-20270104-061500.json, or ends in -2.json, then -3.json,
    // when that name is taken; rename would replace a file already there.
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
