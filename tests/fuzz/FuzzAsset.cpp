// A data asset file of any type, as the loader reads one: the "type" key picks the class; a
// template is also built, as --validate builds it.
#include "FuzzWorld.h"
#include "platform/assets/Assets.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SceneFile.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    auto json = fuzz::PreparedJson(data, size);
    if (!json || !json->is_object()) return 0;
    std::vector<LoadError> errors;
    LoadContext ctx("data/Fuzz.json", &errors);
    if (auto* tmpl = dynamic_cast<NodeTemplate*>(Assets::LoadInline(*json, nullptr, ctx))) {
        SceneNode* holder = World::Get().CreateNode("holder");
        holder->SetActive(false);
        BuildTemplate(*tmpl, holder, &errors);
    }
    fuzz::RunFramesAndReset(1);
    Assets::Clear();
    return 0;
}
