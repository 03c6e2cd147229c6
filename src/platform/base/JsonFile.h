#pragma once
// Reading JSON text with errors that say where: "line 3, column 14: ...".
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace dm {

using Json = nlohmann::json;

std::shared_ptr<const Json> ParseJsonText(const std::string& text, std::string& error);
std::shared_ptr<const Json> ParseJsonFile(const std::filesystem::path& file, std::string& error);
bool ReadTextFile(const std::filesystem::path& file, std::string& text);

}  // namespace dm
