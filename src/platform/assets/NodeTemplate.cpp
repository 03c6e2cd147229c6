/*
 * Checks a template's keys and keeps its own copy of "node", so the source outlives the parsed
 * file; extra keys are reported without stopping this.
 */
#include "platform/assets/NodeTemplate.h"

#include <nlohmann/json.hpp>

namespace dm {

void NodeTemplate::SetSource(const Json& file, LoadContext& ctx) {
    for (auto& [key, value] : file.items())
        if (key != "type" && key != "node") {
            auto scope = ctx.In(key);
            ctx.Error("a template has only \"type\" and \"node\"");
        }
    auto it = file.find("node");
    if (it == file.end() || !it->is_object()) {
        ctx.Error("a template needs a \"node\" object");
        return;
    }
    node_ = std::make_shared<Json>(*it);
}

}  // namespace dm
