#include "EngineFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/gl/LineBand.h"

namespace dm::test {
namespace {

class LineBandTest : public EngineTest {
protected:
    LineRenderer* MakeLine(std::vector<Vec3> points) {
        auto* line = World::Get().CreateNode("line")->AddComponent<LineRenderer>();
        line->positions = std::move(points);
        line->startWidth = 0.2f;
        line->endWidth = 0.4f;
        line->startColor = {1, 0, 0, 1};
        line->endColor = {0, 0, 1, 1};
        return line;
    }
};

TEST_F(LineBandTest, BandFacesTheViewerWithTheLinesWidthsAndColours) {
    LineRenderer* line = MakeLine({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    auto v = LineBand::Build(*line, {0, 0, -10}, false, {1, 1, 1, 0.5f});
    ASSERT_EQ(v.size(), 8u);  // a quad a segment
    // Across the line, in the plane facing the viewer, as wide as the line at each point.
    EXPECT_NEAR(glm::distance(v[0].position, v[3].position), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(v[1].position, v[2].position), 0.3f, 1e-5f);
    EXPECT_NEAR(glm::distance(v[5].position, v[6].position), 0.4f, 1e-5f);
    for (auto& p : v) EXPECT_NEAR(p.position.z, 0, 1e-6f);
    EXPECT_EQ(v[0].color, (Rgba{1, 0, 0, 0.5f}));
    EXPECT_EQ(v[5].color, (Rgba{0, 0, 1, 0.5f}));
    EXPECT_NEAR(v[1].uv.x, 0.5f, 1e-6f);  // half way along
    // An orthographic camera looking along +Y sees the band flat in XZ.
    auto top = LineBand::Build(*line, {0, 1, 0}, true, {1, 1, 1, 1});
    EXPECT_NEAR(std::fabs(top[0].position.z - top[3].position.z), 0.2f, 1e-5f);
}

TEST_F(LineBandTest, LocalPointsFollowTheNodeAndDegenerateLinesStayFinite) {
    LineRenderer* line = MakeLine({{0, 0, 0}, {0, 0, 2}});
    line->useWorldSpace = false;
    line->Node()->SetPosition({3, 0, 0});
    // Seen end on: the segment points at the viewer.
    auto v = LineBand::Build(*line, {3, 0, -10}, false, {1, 1, 1, 1});
    ASSERT_EQ(v.size(), 4u);
    for (auto& p : v) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        EXPECT_NEAR(p.position.x, 3, 0.21f);
    }
    line->positions = {{1, 1, 1}};
    EXPECT_TRUE(LineBand::Build(*line, {0, 0, -10}, false, {1, 1, 1, 1}).empty());
    line->positions = {{1, 1, 1}, {1, 1, 1}};  // both points at one place
    for (auto& p : LineBand::Build(*line, {0, 0, -10}, false, {1, 1, 1, 1})) EXPECT_TRUE(std::isfinite(p.position.y));
}

}  // namespace
}  // namespace dm::test
