#pragma once
// Tells which files of a folder tree changed: through inotify on Linux (no wait, no cost while
// nothing changes), elsewhere by comparing the files' time stamps once a second.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dm {

class AssetWatcher {
public:
    explicit AssetWatcher(std::filesystem::path root);
    ~AssetWatcher();
    AssetWatcher(const AssetWatcher&) = delete;
    AssetWatcher& operator=(const AssetWatcher&) = delete;

    // The files written, created, moved in or removed since the last call, as paths relative to
    // the root ("data/cards/Strike.json"), each once, in name order. Never waits.
    std::vector<std::string> Changed();

private:
    void WatchTree(const std::filesystem::path& folder);
    std::map<std::string, std::filesystem::file_time_type> Scan() const;

    std::filesystem::path root_;
    int fd_ = -1;                               // inotify's, or -1 when it polls
    std::map<int, std::string> folders_;        // inotify's watches: folder relative to the root
    std::map<std::string, std::filesystem::file_time_type> stamps_;  // when it polls
    double lastScan_ = 0;
};

}  // namespace dm
