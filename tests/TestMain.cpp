#include <gtest/gtest.h>

#include <cstdlib>

#include "app/RegisterTypes.h"
#include "platform/assets/Assets.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dm::RegisterAllTypes();
    if (const char* assets = std::getenv("DECKMARCH_ASSETS")) dm::Assets::SetRoot(assets);
    return RUN_ALL_TESTS();
}
