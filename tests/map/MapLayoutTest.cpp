// The shipped map at four window shapes, phones both ways and a desktop: the tutorial panels leave
// the settings gear and the islands in view, every island at the start and the selected one once
// it is flown to. (A 4:3 window has no band clear of the islands wide enough for a panel.)
#include <algorithm>
#include <cmath>
#include <string>

#include "MapFixture.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

struct Rect {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    void Add(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Overlaps(const Rect& o) const {
        return std::min(max.x, o.max.x) > std::max(min.x, o.min.x) && std::min(max.y, o.max.y) > std::max(min.y, o.min.y);
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}

// A widget of a screen canvas, in pixels from the bottom left.
Rect Widget(const std::string& name) {
    Rect r;
    for (const CanvasLayout& canvas : WidgetLayout::Canvases())
        for (const WidgetBox& box : canvas.boxes)
            if (canvas.InScreenPixels() && box.node->Name() == name)
                for (Vec2 c : {box.rectMin, box.rectMin + box.rectSize, box.rectMin + Vec2{box.rectSize.x, 0},
                               box.rectMin + Vec2{0, box.rectSize.y}})
                    r.Add(Vec2(box.toWorld * Vec4(c, 0, 1)));
    return r;
}

// An island: the screen rectangle around the round top its collider holds (the island's rock
// narrows below it).
Rect Island(const TerritoryStateMachine* territory) {
    const BoxCollider* box = territory->Node()->GetComponent<BoxCollider>();
    Rect r;
    for (int step = 0; step < 24; ++step) {
        const float angle = glm::radians(15.0f * static_cast<float>(step));
        Vec3 local = box->Center() + Vec3{0.5f * box->Size().x * std::cos(angle), 0.5f * box->Size().y,
                                          0.5f * box->Size().z * std::sin(angle)};
        Vec3 world = Vec3(territory->Node()->LocalToWorld() * Vec4(local, 1));
        r.Add(Vec2(Camera::Main()->WorldToScreenPoint(world)));
    }
    return r;
}

class MapLayoutTest : public MapTest, public ::testing::WithParamInterface<Vec2> {
protected:
    void TearDown() override {
        MapTest::TearDown();
        Screen::SetSize(1280, 720);
    }
};

TEST_P(MapLayoutTest, TutorialPanelsLeaveTheGearAndTheIslandsInView) {
    const Vec2 screen = GetParam();
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ASSERT_TRUE(SceneManager::LoadNow("MapScene"));
    Tick(70);
    WidgetLayout::Update();
    const Rect gear = Widget("Gear");
    const Rect welcome = Widget("Welcome");
    EXPECT_FALSE(welcome.Overlaps(gear)) << welcome << " over the gear " << gear;
    EXPECT_TRUE(welcome.min.x >= 0 && welcome.min.y >= 0 && welcome.max.x <= screen.x && welcome.max.y <= screen.y)
        << welcome;
    const auto territories = World::Get().FindObjectsOfType<TerritoryStateMachine>();
    ASSERT_EQ(territories.size(), 7u);
    for (const TerritoryStateMachine* t : territories)
        EXPECT_FALSE(welcome.Overlaps(Island(t))) << "the welcome panel " << welcome << " over " << t->Node()->Name()
                                                  << " " << Island(t);

    auto* first = World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>();
    first->SetStateSelected();
    Tick(180);  // the camera's flight
    WidgetLayout::Update();
    const Rect discover = Widget("Discover");
    ASSERT_TRUE(World::Get().FindNode("Discover")->ActiveInHierarchy());
    EXPECT_FALSE(discover.Overlaps(gear)) << discover << " over the gear " << gear;
    EXPECT_FALSE(discover.Overlaps(Island(first))) << "the discovery panel " << discover << " over " << Island(first);
    EXPECT_GE(Island(first).min.x, 0) << "the selected island is in view";
    EXPECT_LE(Island(first).max.x, screen.x) << "the selected island is in view";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapLayoutTest,
                         ::testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1280, 720}, Vec2{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace dm::test
