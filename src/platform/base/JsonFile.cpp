#include "platform/base/JsonFile.h"

#include <fstream>
#include <sstream>

namespace dm {

bool ReadTextFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::shared_ptr<const Json> ParseJsonText(const std::string& text, std::string& error) {
    try {
        return std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& e) {
        std::size_t byte = e.byte == 0 ? 0 : e.byte - 1;
        int line = 1, column = 1;
        for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        auto colon = what.rfind(": ");
        error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": not valid JSON (" +
                (colon == std::string::npos ? what : what.substr(colon + 2)) + ")";
        return nullptr;
    }
}

std::shared_ptr<const Json> ParseJsonFile(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        error = "cannot be read";
        return nullptr;
    }
    return ParseJsonText(text, error);
}

}  // namespace dm
