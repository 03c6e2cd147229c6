/*
 * Keeps a template's node entry as JSON and builds its nodes when Built() is first called.
 * SetSource() drops that build, so a reference from Built() holds only until the next source is
 * set.
 */
#include "platform/assets/NodeTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/assets/SceneFile.h"

namespace dm {

void NodeTemplate::SetSource(const Json& file, const std::shared_ptr<const Json>& owner, LoadContext& ctx) {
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
    // With an owner, the pointer keeps the whole file alive but points at the entry inside it.
    node_ = owner ? std::shared_ptr<const Json>(owner, &*it) : std::make_shared<const Json>(*it);
    built_.reset();
}

const DormantBuild& NodeTemplate::Built() const {
    if (!built_) built_ = DormantBuild::OfTemplate(*this);
    return *built_;
}

NodeTemplate::NodeTemplate() = default;
NodeTemplate::~NodeTemplate() = default;

}  // namespace dm
