#pragma once
// An authored node hierarchy that can be instantiated into the scene: an asset file
// {"type": "NodeTemplate", "node": {...one node, in the scene file format...}}.
#include <memory>

#include "platform/assets/DataAsset.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class DormantBuild;

class NodeTemplate : public DataAsset {
public:
    NodeTemplate();
    ~NodeTemplate() override;
    // `owner`, when given, holds `file` (the parsed file kept by the asset store): the node entry
    // is then shared with it, not copied.
    void SetSource(const Json& file, const std::shared_ptr<const Json>& owner, LoadContext& ctx);
    // The node entry to build; null when the file had none.
    const Json* Source() const { return node_.get(); }
    // Its nodes built once, out of the world, for copies to be made from (on first use).
    const DormantBuild& Built() const;

private:
    std::shared_ptr<const Json> node_;
    mutable std::unique_ptr<DormantBuild> built_;
};

}  // namespace dm
