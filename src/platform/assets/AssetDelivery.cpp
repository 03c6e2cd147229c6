/*
 * Answers from the one deliverer kept in D(); a callback left empty means the scene has fully
 * arrived, or that no file is on its way.
 */
#include "platform/assets/AssetDelivery.h"

#include <algorithm>

namespace dm {
namespace {
AssetDelivery::Deliverer& D() {
    static AssetDelivery::Deliverer d;
    return d;
}
}  // namespace

void AssetDelivery::Set(Deliverer deliverer) { D() = std::move(deliverer); }

float AssetDelivery::SceneArrived(const std::string& scene) {
    return D().sceneArrived ? std::clamp(D().sceneArrived(scene), 0.0f, 1.0f) : 1.0f;
}

bool AssetDelivery::OnItsWay(const std::string& relative) { return D().onItsWay && D().onItsWay(relative); }

}  // namespace dm
