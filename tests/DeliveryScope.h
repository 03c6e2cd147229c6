#pragma once
// Makes a test the deliverer of the assets (AssetDelivery) while it runs, and takes that back when
// it ends, however it ends.
#include "platform/assets/AssetDelivery.h"

namespace dm::test {

struct DeliveryScope {
    explicit DeliveryScope(AssetDelivery::Deliverer deliverer) { AssetDelivery::Set(std::move(deliverer)); }
    ~DeliveryScope() { AssetDelivery::Set({}); }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
};

}  // namespace dm::test
