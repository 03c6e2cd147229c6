// What the page can ask the game, for tests and anyone automating it from the browser:
// deckmarch.nodes("Card ") lists the active nodes whose names start so (or whose tag it is), with
// the page point (CSS pixels from the top left) where each is seen: a widget's centre, or a 3D
// node's position through the main camera.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebBackend.h"

namespace dm {
namespace {
// Where a node is seen, in the engine's pixels (origin at the bottom left); false when nowhere.
bool ScreenPoint(const SceneNode& node, Vec2& out) {
    Vec3 world = node.Position();
    if (auto* rect = node.GetComponent<RectTransform>())
        world = node.TransformPoint(Vec3(rect->RectMin() + rect->RectSize() * 0.5f, 0.0f));
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (canvas && canvas->IsScreenOverlay()) {
        out = {world.x, world.y};
        return true;
    }
    Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 p = camera->WorldToScreenPoint(world);
    out = {p.x, p.y};
    return p.z > 0;
}
}  // namespace
}  // namespace dm

extern "C" EMSCRIPTEN_KEEPALIVE const char* DeckmarchNodes(const char* prefix) {
    using namespace dm;
    static std::string answer;
    auto* backend = dynamic_cast<WebBackend*>(Engine::Get().GetBackend());
    nlohmann::json list = nlohmann::json::array();
    const std::string start = prefix ? prefix : "";
    if (backend)
        World::Get().VisitNodes(
            [&](SceneNode& node) {
                Vec2 at;
                if ((node.Name().rfind(start, 0) != 0 && node.Tag() != start) || !ScreenPoint(node, at)) return;
                const Vec2 css = backend->InputTranslation().ToCss(at);
                list.push_back({{"name", node.Name()}, {"x", css.x}, {"y", css.y}});
            },
            false);
    answer = list.dump();
    return answer.c_str();
}
