/*
 * Collects the names of changed files in one of two ways, chosen when the watcher is built: with a
 * working inotify descriptor each folder gets a watch, otherwise a snapshot of time stamps is
 * kept. Changed() then either drains the queued events or compares a new snapshot with the old
 * one. Both ways gather names in a set, which gives the sorted list without repeats.
 */
#include "platform/assets/AssetWatcher.h"

#include <chrono>
#include <set>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/inotify.h>
#include <unistd.h>
#define DM_INOTIFY 1
#endif

namespace dm {
namespace fs = std::filesystem;
namespace {
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Calls `f` with each file below `folder`: its name relative to `root`, and its entry.
template <class F>
void ForEachFile(const fs::path& root, const fs::path& folder, F f) {
    // The error_code forms make a folder that vanishes during the walk end it instead of throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) f(fs::relative(it->path(), root, ec).generic_string(), *it);
}
}  // namespace

AssetWatcher::AssetWatcher(fs::path root) : root_(std::move(root)) {
#ifdef DM_INOTIFY
    // Non-blocking, so the read loop in Changed() ends on an empty queue instead of waiting for
    // the next event.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) {
        WatchTree(root_);
        return;
    }
#endif
    // Reached without inotify or when it could not start; fd_ is then negative, which sends
    // Changed() to the polling branch. This first snapshot makes the files already there count as
    // unchanged.
    stamps_ = Scan();
    lastScan_ = SecondsNow();
}

AssetWatcher::~AssetWatcher() {
#ifdef DM_INOTIFY
    if (fd_ >= 0) ::close(fd_);
#endif
}

void AssetWatcher::WatchTree(const fs::path& folder) {
#ifdef DM_INOTIFY
    std::error_code ec;
    std::vector<fs::path> folders{folder};
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path());
    for (const fs::path& f : folders) {
        // An inotify watch does not reach into subfolders, so each folder needs its own.
        const int watch = inotify_add_watch(fd_, f.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE);
        if (watch < 0) continue;
        const std::string relative = fs::relative(f, root_, ec).generic_string();
        // The trailing slash lets an event's file name be appended as it is: "data/cards/" and
        // "Strike.json" give "data/cards/Strike.json".
        folders_[watch] = relative == "." ? "" : relative + "/";
    }
#else
    (void)folder;
#endif
}

std::map<std::string, fs::file_time_type> AssetWatcher::Scan() const {
    std::map<std::string, fs::file_time_type> stamps;
    ForEachFile(root_, root_, [&stamps](const std::string& name, const fs::directory_entry& file) {
        std::error_code ec;
        stamps[name] = file.last_write_time(ec);
    });
    return stamps;
}

std::vector<std::string> AssetWatcher::Changed() {
    std::set<std::string> changed;
#ifdef DM_INOTIFY
    if (fd_ >= 0) {
        // Aligned for inotify_event because the records are read in place; one read may bring
        // several.
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Records vary in length, as len counts the bytes of the name that follows.
                // Stepping on before the checks below lets their `continue` go to the next record.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                auto folder = folders_.find(event->wd);
                if (folder == folders_.end() || event->len == 0) continue;
                const std::string name = folder->second + event->name;
                if (event->mask & IN_ISDIR) {
                    // A folder that comes: watched too, and every file in it is new.
                    if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
                        WatchTree(root_ / name);
                        ForEachFile(root_, root_ / name, [&changed](const std::string& file, auto&) { changed.insert(file); });
                    }
                    continue;
                }
                // A file created is reported when it is written and closed.
                if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE)) changed.insert(name);
            }
        }
        return {changed.begin(), changed.end()};
    }
#endif
    // Calls within a second of the last scan return nothing; what changed meanwhile shows in the
    // next scan.
    if (SecondsNow() - lastScan_ < 1.0) return {};
    lastScan_ = SecondsNow();
    auto stamps = Scan();
    for (auto& [file, stamp] : stamps)
        if (auto old = stamps_.find(file); old == stamps_.end() || old->second != stamp) changed.insert(file);
    // A name found only in the old snapshot is a file that was removed.
    for (auto& [file, stamp] : stamps_)
        if (!stamps.count(file)) changed.insert(file);
    stamps_ = std::move(stamps);
    return {changed.begin(), changed.end()};
}

}  // namespace dm
