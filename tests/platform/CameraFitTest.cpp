/*
 * Sets a camera to a fixed view, adds a CameraFit that asks for 9 by 5 units at distance 6, and
 * checks after one frame that the view holds them. Seen() gives the visible width and height for
 * both projections, before and after the fit.
 */
#include <cmath>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFit.h"
#include "platform/input/Input.h"

namespace dm::test {
namespace {

class CameraFitTest : public EngineTest {
protected:
    void TearDown() override {
        // Puts the default window size back, so later tests do not inherit the last case's shape.
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
    // The scene units seen across and up at `d` in front of the camera.
    static Vec2 Seen(const Camera& c, float d) {
        // In perspective the height grows with distance: 45 degrees at 6 units shows 2 * 6 *
        // tan(22.5°), about 4.97 units. An orthographic view is as high at any distance.
        float h = c.orthographic ? 2 * c.orthographicSize : 2 * d * std::tan(glm::radians(c.fieldOfView) / 2);
        return {h * c.Aspect(), h};
    }
};

TEST_F(CameraFitTest, WidensTheViewOnlyWhereTheWindowIsTooNarrowOrTooShort) {
    struct Case { int w, h; bool ortho; } cases[] = {
        {1280, 720, false}, {1024, 768, false}, {2400, 1080, false}, {720, 1280, false}, {1024, 768, true}};
    for (auto c : cases) {
        Engine::Get().Reset();
        Screen::SetSize(c.w, c.h);
        SceneNode* n = World::Get().CreateNode("cam");
        auto* cam = n->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        cam->fieldOfView = 45;
        cam->orthographicSize = 2;
        auto* fit = n->AddComponent<CameraFit>();
        fit->size = {9, 5};
        fit->distance = 6;
        Vec2 before = Seen(*cam, 6);
        Tick();
        Vec2 seen = Seen(*cam, 6);
        EXPECT_GE(seen.x, 9 - 1e-3f) << c.w << "x" << c.h;
        EXPECT_GE(seen.y, 5 - 1e-3f) << c.w << "x" << c.h;
        // At 1280x720 the starting view is about 8.84 by 4.97, short both ways, and the width of 9
        // then decides the fit.
        bool fitted = before.x >= 9 && before.y >= 5;
        if (fitted) EXPECT_EQ(seen, before) << "the authored view already holds it: " << c.w << "x" << c.h;
        else EXPECT_TRUE(std::fabs(seen.x - 9) < 1e-3f || std::fabs(seen.y - 5) < 1e-3f) << "no wider than needed";
    }
}

}  // namespace
}  // namespace dm::test
