// A scene file as the game reads it: parsed, built into the world, then a few frames run.
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    auto json = fuzz::PreparedJson(data, size);
    if (!json) return 0;
    fuzz::BuildScene(*json, "Fuzz");
    fuzz::RunFramesAndReset(5);
    return 0;
}
