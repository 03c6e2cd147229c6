/*
 * Sets up what all tests share, once, before the first runs: the registered types, world
 * validation and, when DECKMARCH_ASSETS is set, the assets root.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/RegisterTypes.h"
#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dm::RegisterAllTypes();
    dm::World::Get().SetValidating(true);  // every phase of every test's frames is checked
    if (const char* assets = std::getenv("DECKMARCH_ASSETS")) dm::Assets::SetRoot(assets);
    return RUN_ALL_TESTS();
}
