#pragma once
// The player's data folder: the few files the game keeps between runs (the campaign, the
// settings). A run without a folder keeps nothing and reads nothing, so it is reproducible.
//
// Files are written whole: into a temporary file beside the old one, flushed to the disk, then
// renamed over it, so a run killed at any instant leaves the old file or the new one, never a
// mix. A file that cannot be used is set aside under a dated name, never deleted.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dm {

class DataFolder {
public:
    // The folder of this run; none: nothing is read or written.
    static void Set(std::optional<std::filesystem::path> folder) { folder_ = std::move(folder); }
    static const std::optional<std::filesystem::path>& Get() { return folder_; }
    // $XDG_DATA_HOME/deckmarch, else ~/.local/share/deckmarch; none without either variable.
    static std::optional<std::filesystem::path> DesktopDefault();
    // Called after every file written, with its path (the browser copies the folder to storage).
    static void SetAfterWrite(std::function<void(const std::filesystem::path&)> hook) { afterWrite_ = std::move(hook); }

    enum class Read { missing, read, bad };
    // Reads `name` as JSON of at most `maxBytes`; `bad` with `error` saying why, `missing` when
    // there is no folder or no such file.
    static Read ReadJson(const std::string& name, std::size_t maxBytes, nlohmann::json& out, std::string& error);
    // Writes `name` whole (creating the folder, see WriteFileWhole); false with `error` naming
    // the file when it could not.
    static bool Write(const std::string& name, const std::string& text, std::string& error);
    // Renames `name` to "STEM.bad-YYYYmmdd-HHMMSS.EXT" beside it; returns the new path, or
    // nothing (with `error`) when it could not.
    static std::optional<std::filesystem::path> SetAside(const std::string& name, std::string& error);

    // Back to no folder (tests).
    static void Reset();

private:
    static inline std::optional<std::filesystem::path> folder_;
    static inline std::function<void(const std::filesystem::path&)> afterWrite_;
};

}  // namespace dm
