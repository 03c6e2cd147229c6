// Random clumsy input on every shipped scene, a few hundred frames each: nothing crashes, and
// every frame the rules of play hold. The long form is bench/soak.cpp.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ShippedScenes.h"
#include "app/Monkey.h"
#include "app/PlayInvariants.h"
#include "platform/base/Random.h"

namespace dm::test {
namespace {

class MonkeyTest : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyTest, ClumsyInputBreaksNoRuleOfPlay) {
    const std::string scene = GetParam();
    Random::Seed(7);
    ASSERT_TRUE(SceneManager::LoadNow(scene));
    Monkey monkey(11);
    PlayInvariants rules;
    for (int frame = 0; frame < 400 && !Engine::Get().QuitRequested(); ++frame) {
        for (auto& input : monkey.Inputs(backend_->NextFrame())) backend_->Queue(input);
        Tick();
        for (auto& broken : rules.Check()) ADD_FAILURE() << scene << ", frame " << frame << ": " << broken;
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, MonkeyTest, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace dm::test
