#pragma once
// An authored node hierarchy that can be instantiated into the scene: an asset file
// {"type": "NodeTemplate", "node": {...one node, in the scene file format...}}.
#include <memory>

#include "platform/assets/DataAsset.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class NodeTemplate : public DataAsset {
public:
    void SetSource(const Json& file, LoadContext& ctx);
    // The node entry to build; null when the file had none.
    const Json* Source() const { return node_.get(); }

private:
    std::shared_ptr<Json> node_;
};

}  // namespace dm
