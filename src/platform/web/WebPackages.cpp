#include "platform/web/WebPackages.h"

#include <emscripten/emscripten.h>

#include "platform/assets/AssetDelivery.h"

// 1 when the page has no packages (every file is then there from the start).
EM_JS(double, PageSceneArrived, (const char* scene), {
    const packages = window.deckmarch && window.deckmarch.packages;
    return packages ? packages.sceneArrived(UTF8ToString(scene)) : 1;
});
EM_JS(int, PageFileOnItsWay, (const char* path), {
    const packages = window.deckmarch && window.deckmarch.packages;
    return packages && packages.onItsWay("/assets/" + UTF8ToString(path)) ? 1 : 0;
});

namespace dm {

void WebPackages::Connect() {
    AssetDelivery::Set({
        [](const std::string& scene) { return float(PageSceneArrived(scene.c_str())); },
        [](const std::string& relative) { return PageFileOnItsWay(relative.c_str()) != 0; },
    });
}

}  // namespace dm
