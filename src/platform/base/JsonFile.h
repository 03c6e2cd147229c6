#pragma once
// Reading JSON text with errors that say where: "line 3, column 14: ...".
//
// Hostile or careless files stay bounded: a file larger than the given limit is refused before it
// is read in full, and nesting deeper than kMaxJsonDepth is refused before parsing (the parsed
// value is walked recursively by every reader, so depth would otherwise exhaust the stack).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace dm {

using Json = nlohmann::json;

constexpr int kMaxJsonDepth = 128;
// Scenes and data files are a few hundred kilobytes at most; scripts are a line per input.
constexpr std::size_t kMaxJsonFileBytes = std::size_t(16) << 20;

std::shared_ptr<const Json> ParseJsonText(const std::string& text, std::string& error);
std::shared_ptr<const Json> ParseJsonFile(const std::filesystem::path& file, std::string& error);
// Reads a whole file of at most `maxBytes`; on failure says why ("cannot be read", "is larger
// than 16 MB"). Reads streams (a pipe, /dev/zero) no further than the limit.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& error,
                  std::size_t maxBytes = kMaxJsonFileBytes);
// The reasons ReadWholeFile gives, for readers that look at a file's size or head only.
inline const char* const kCannotBeRead = "cannot be read";
std::string LargerThan(std::size_t maxBytes);  // "is larger than 16 MB"

}  // namespace dm
