/*
 * Writes one broken scene into temporary assets, runs the asset check over it and looks for a
 * message about each fault. The check hands back error values; Describe turns them into text so
 * that a fault can be looked up by the file, JSON path and reason it reports. All the faults sit
 * in one scene, so the check has to carry on past the first one for the test to pass.
 */
#include "EngineFixture.h"
#include "TempAssets.h"
#include "app/Validate.h"

namespace dm::test {
namespace {

class MapValidationTest : public EngineTest {};

std::vector<std::string> Describe(const std::vector<LoadError>& errors) {
    std::vector<std::string> out;
    for (auto& e : errors) out.push_back(e.ToString());
    return out;
}

TEST_F(MapValidationTest, EachMapFaultIsNamedWithItsFileAndPlace) {
    TempAssets assets;
    const std::string states = R"("m_noDiscover": {"type": "TS_NoDiscover"}, "m_noSelected": {"type": "TS_NoSelected"},
                                  "m_selected": {"type": "TS_Selected"})";
    const std::string pointStates = R"("m_noDiscover": {"type": "PS_NoDiscover"}, "m_discover": {"type": "PS_Discover"},
                                  "m_captured": {"type": "PS_Captured"}, "m_fight": {"type": "PS_Fight"})";
    // Indices in the expected paths count from zero: the two Twins are nodes 0 and 1, Stray is
    // node 2 and its PointVisual is components/1. The first Twin has neither a Hub nor a
    // _dummyCam; the second has both, and shares its name.
    assets.Write("scenes/BrokenMap.json", R"({"nodes": [
      {"name": "Twin", "components": [{"type": "TerritoryStateMachine", "_nextTerritories": [null], )" + states + R"(}]},
      {"name": "Twin", "components": [{"type": "TerritoryStateMachine", "_dummyCam": "Twin", )" + states + R"(}],
       "children": [{"name": "Hub", "components": [{"type": "Hub"}]}]},
      {"name": "Stray", "children": [{"name": "Up"}], "components": [{"type": "PointStateMachine", "dummyUpPoint": "Stray/Up", )" +
                                            pointStates + R"(},
          {"type": "PointVisual", "visualInfo": [{"colorObj": [1, 1, 1]}], "timeFadeCubeShadow": 0}]}
    ]})");
    auto errors = Describe(ValidateAssets());
    // Matches part of a message, so further text or further errors do not fail the test.
    auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    for (const char* expected : {
             "scenes/BrokenMap.json: /nodes/0/components/0: a territory needs a Hub on its node or below it",
             "scenes/BrokenMap.json: /nodes/0/components/0/_dummyCam: a territory needs a camera anchor",
             "scenes/BrokenMap.json: /nodes/0/components/0/_nextTerritories/0: names no territory",
             "scenes/BrokenMap.json: another territory \"Twin\" has the same name",
             "scenes/BrokenMap.json: /nodes/2/components/0: a point must lie below a territory",
             "scenes/BrokenMap.json: /nodes/2/components/1/visualInfo: needs two colours",
             "scenes/BrokenMap.json: /nodes/2/components/1/timeFadeCubeShadow: must be above 0"})
        EXPECT_TRUE(has(expected)) << expected << "\n" << testing::PrintToString(errors);
}

}  // namespace
}  // namespace dm::test
