// The shipped map at six window shapes, phones both ways and a desktop: the tutorial panels leave
// the settings gear, DECK and the islands in view, every island at the start and the selected one once
// it is flown to; every island's name plate shows from the first view, readable and clear of the
// others and of the buttons; the deck's faces are the hand's where their description is too
// small. (A 4:3 window has no band clear of the islands wide enough for a panel.)
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "MapFixture.h"
#include "app/LayoutReport.h"
#include "fight/CompactCardFace.h"
#include "map/DeckViewer.h"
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

// The widgets that `is` picks, on screen or world canvases, in window pixels from the bottom left.
Rect Widgets(const std::function<bool(const SceneNode&)>& is) {
    Rect r;
    for (const CanvasLayout& canvas : WidgetLayout::Canvases())
        for (const WidgetBox& box : canvas.boxes)
            if (is(*box.node))
                for (Vec2 c : {box.rectMin, box.rectMin + box.rectSize, box.rectMin + Vec2{box.rectSize.x, 0},
                               box.rectMin + Vec2{0, box.rectSize.y}}) {
                    const Vec3 at(box.toWorld * Vec4(c, 0, 1));
                    r.Add(canvas.InScreenPixels() ? Vec2(at) : Vec2(Camera::Main()->WorldToScreenPoint(at)));
                }
    return r;
}
Rect Widget(const std::string& name) {
    return Widgets([&](const SceneNode& n) { return n.Name() == name; });
}
Rect Widget(const SceneNode* node) {
    return Widgets([&](const SceneNode& n) { return &n == node; });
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
    // The map's first view on a window of that size.
    bool LoadMap(Vec2 screen) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        if (!SceneManager::LoadNow("MapScene")) return false;
        Tick(70);
        WidgetLayout::Update();
        return true;
    }
};

TEST_P(MapLayoutTest, TutorialPanelsLeaveTheGearAndTheIslandsInView) {
    const Vec2 screen = GetParam();
    ASSERT_TRUE(LoadMap(screen));
    const Rect gear = Widget("Gear");
    const Rect deck = Widget("Deck");
    const Rect welcome = Widget("Welcome");
    EXPECT_FALSE(welcome.Overlaps(gear)) << welcome << " over the gear " << gear;
    EXPECT_FALSE(welcome.Overlaps(deck)) << welcome << " over DECK " << deck;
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
    EXPECT_FALSE(discover.Overlaps(deck)) << discover << " over DECK " << deck;
    EXPECT_FALSE(discover.Overlaps(Island(first))) << "the discovery panel " << discover << " over " << Island(first);
    EXPECT_GE(Island(first).min.x, 0) << "the selected island is in view";
    EXPECT_LE(Island(first).max.x, screen.x) << "the selected island is in view";
}

TEST_P(MapLayoutTest, EveryIslandsNamePlateIsReadableFromTheFirstViewAndClearOfTheOthers) {
    const Vec2 screen = GetParam();
    ASSERT_TRUE(LoadMap(screen));
    const std::vector<ShownText> texts = ShownTexts();
    std::vector<std::pair<std::string, Rect>> plates;
    for (const TerritoryStateMachine* t : World::Get().FindObjectsOfType<TerritoryStateMachine>()) {
        const std::string name = t->Node()->Name();
        auto shown = std::find_if(texts.begin(), texts.end(), [&](const ShownText& s) {
            return s.node.starts_with("Map/" + name + "/") && s.node.ends_with("/Plate/Name");
        });
        ASSERT_NE(shown, texts.end()) << name << "'s name is not shown";
        EXPECT_EQ(shown->text, name);
        EXPECT_GE(shown->px, 11.95f) << name;
        const Rect plate = Widget(t->Node()->Find("Hub/Name Canvas/Plate"));
        EXPECT_TRUE(plate.min.x >= 0 && plate.min.y >= 0 && plate.max.x <= screen.x && plate.max.y <= screen.y)
            << name << "'s plate " << plate;
        // The name inside its plate, not spilling out of it.
        EXPECT_TRUE(shown->x >= plate.min.x && shown->x + shown->w <= plate.max.x && shown->y >= plate.min.y &&
                    shown->y + shown->h <= plate.max.y)
            << name << " " << shown->x << ", " << shown->y << " " << shown->w << "x" << shown->h << " in " << plate;
        for (const char* button : {"Gear", "Deck"})
            EXPECT_FALSE(plate.Overlaps(Widget(button))) << name << "'s plate " << plate << " under " << button;
        for (const auto& [other, rect] : plates) EXPECT_FALSE(plate.Overlaps(rect)) << name << " over " << other;
        plates.emplace_back(name, plate);
    }
    EXPECT_EQ(plates.size(), 7u);
}

TEST_P(MapLayoutTest, TheDecksFacesTakeTheHandsFaceWhereTheirDescriptionIsTooSmall) {
    const Vec2 screen = GetParam();
    ASSERT_TRUE(LoadMap(screen));
    auto* viewer = World::Get().FindObjectOfType<DeckViewer>();
    viewer->Open();
    Tick(5);
    WidgetLayout::Update();
    const std::vector<ShownText> texts = ShownTexts();
    const auto faces = viewer->grid->GetComponentsInChildren<CompactCardFace>();
    ASSERT_EQ(faces.size(), 13u);
    for (const CompactCardFace* face : faces) {
        const std::string description = face->description->Node()->Path();
        const bool shown = std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.node == description; });
        EXPECT_NE(face->Compact(), shown) << description;
    }
    if (screen == Vec2{390, 844}) EXPECT_TRUE(faces.front()->Compact()) << "a phone's deck shows the hand's face";
    if (screen == Vec2{1280, 720}) EXPECT_FALSE(faces.front()->Compact());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapLayoutTest,
                         ::testing::Values(Vec2{390, 844}, Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{844, 390},
                                           Vec2{1280, 720}, Vec2{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace dm::test
