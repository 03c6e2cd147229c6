#include "platform/headless/HeadlessBackend.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace dm {

bool ParseInputScript(const std::string& text, const std::string& file, std::vector<ScriptedInput>& out,
                      std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::size_t before = errors.size();
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string where = file + ": line " + std::to_string(number) + ": ";
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(line);
        } catch (const nlohmann::json::parse_error&) {
            errors.push_back(where + "not valid JSON");
            continue;
        }
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long>() < 0) {
            errors.push_back(where + "\"frame\" must be a whole number from 0");
            continue;
        }
        ScriptedInput s;
        s.frame = j["frame"];
        if (j.contains("key")) {
            if (!j["key"].is_string()) {
                errors.push_back(where + "\"key\" must be a text");
                continue;
            }
            s.isKey = true;
            s.key = j["key"];
            out.push_back(s);
            continue;
        }
        if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number()) {
            errors.push_back(where + "\"x\" and \"y\" must be numbers");
            continue;
        }
        s.pointer.position = {j["x"].get<float>(), j["y"].get<float>()};
        std::string action = j.value("action", "move");
        if (action == "move") s.pointer.action = PointerEvent::Action::Move;
        else if (action == "down") s.pointer.action = PointerEvent::Action::Down;
        else if (action == "up") s.pointer.action = PointerEvent::Action::Up;
        else {
            errors.push_back(where + "\"action\" must be move, down or up");
            continue;
        }
        if (j.contains("button")) {
            if (!j["button"].is_number_integer() || j["button"].get<int>() < 0 || j["button"].get<int>() > 2) {
                errors.push_back(where + "\"button\" must be 0, 1 or 2");
                continue;
            }
            s.pointer.button = j["button"];
        }
        out.push_back(s);
    }
    return errors.size() == before;
}

HeadlessBackend::HeadlessBackend(double frameSeconds, std::vector<ScriptedInput> script)
    : frameSeconds_(frameSeconds) {
    for (auto& s : script) Queue(s);
}

void HeadlessBackend::Queue(const ScriptedInput& input) { script_.Add(input); }

void HeadlessBackend::Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    script_.Take(frame_++, pointer, keys);
}

}  // namespace dm
