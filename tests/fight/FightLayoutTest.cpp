// The shipped fight laid out on phones and desktops of five shapes, read from the widgets' laid
// out rectangles: nothing leaves the screen, the parts a player reads (the tutorial's first panel
// among them) never overlap, and no text is smaller than 12 logical pixels.
#include <algorithm>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "app/LayoutReport.h"
#include "platform/input/Input.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

struct Rect {
    std::string name;
    Vec2 min, max;
    bool Overlaps(const Rect& o, float slack) const {
        return std::min(max.x, o.max.x) - std::max(min.x, o.min.x) > slack &&
               std::min(max.y, o.max.y) - std::max(min.y, o.min.y) > slack;
    }
};

// A widget's rectangle on the screen, in pixels from the bottom left.
Rect OnScreen(const CanvasLayout& canvas, const WidgetBox& box) {
    Rect r{box.node->Name(), {1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 corner : {box.rectMin, box.rectMin + box.rectSize, box.rectMin + Vec2{box.rectSize.x, 0},
                        box.rectMin + Vec2{0, box.rectSize.y}}) {
        Vec3 world = Vec3(box.toWorld * Vec4(corner, 0, 1));
        Vec2 p = canvas.InScreenPixels() ? Vec2(world) : Vec2(Camera::Main()->WorldToScreenPoint(world));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

std::string PathOf(const SceneNode* n) {
    std::string path = n->Name();
    for (const SceneNode* p = n->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The screen rectangle a node's widget is laid out in (empty when it is not laid out).
Rect Drawn(const SceneNode* node) {
    for (const CanvasLayout& canvas : WidgetLayout::Canvases())
        for (const WidgetBox& box : canvas.boxes)
            if (box.node == node) return OnScreen(canvas, box);
    ADD_FAILURE() << (node ? node->Name() : "a missing node") << " is not laid out";
    return {};
}

class FightLayoutShapesTest : public FightTest {
protected:
    void TearDown() override {
        FightTest::TearDown();
        Screen::SetSize(1280, 720);
    }
};

class FightLayoutTest : public FightTest, public ::testing::WithParamInterface<Vec2> {
protected:
    void TearDown() override {
        FightTest::TearDown();
        Screen::SetSize(1280, 720);
    }
};

TEST_P(FightLayoutTest, EverythingFitsNothingImportantOverlapsAndTextIsReadable) {
    const Vec2 screen = GetParam();
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick(5 * kDrawFrames + 2);
    ASSERT_EQ(HandSize(), 5u);
    WidgetLayout::Update();

    // A logical pixel is a pixel of the 720-line layout: 1.5 of them on a 1080-wide phone.
    const float logicalPerPixel = 720.0f / std::min(screen.x, screen.y);
    const std::vector<std::string> important = {
        "HUD/EnemyPanel", "HUD/PlayerPanel", "HUD/DrawPile", "HUD/DiscardPile", "HUD/EndTurn", "HUD/Redraw",
        "HUD/Speed",      "Board/Enemy",     "Board/Intent",  "Tutorial/Overlay/Intro",
        "HUD/Anchors/LaserTop/EnemyEnd", "HUD/Anchors/LaserBottom/PlayerEnd"};
    std::vector<Rect> parts;
    float smallestText = 1e9f;
    std::string smallestName;
    for (const CanvasLayout& canvas : WidgetLayout::Canvases()) {
        for (const WidgetBox& box : canvas.boxes) {
            Rect r = OnScreen(canvas, box);
            const std::string path = PathOf(box.node);
            bool card = box.node->GetComponent<CardController>() != nullptr;
            if (card || std::find(important.begin(), important.end(), path) != important.end()) {
                r.name = path;
                parts.push_back(r);
            }
            const Text* text = box.node->GetComponent<Text>();
            if (!text || !text->IsActiveAndEnabled() || text->text.empty() || box.rectSize.y <= 0) continue;
            float pixels = text->fontSize * (r.max.y - r.min.y) / box.rectSize.y;
            if (pixels * logicalPerPixel < smallestText) {
                smallestText = pixels * logicalPerPixel;
                smallestName = path;
            }
        }
    }
    for (TextLabel3D* label : World::Get().FindObjectsOfType<TextLabel3D>()) {
        Vec3 at = label->Node()->Position();
        float line = label->fontSize * TextLabel3D::kLineHeightPerFontSize;
        float pixels = (ScreenOf(at + Vec3{0, line, 0}) - ScreenOf(at)).y / 1.17f;  // a line is 1.17 em
        if (pixels * logicalPerPixel < smallestText) {
            smallestText = pixels * logicalPerPixel;
            smallestName = PathOf(label->Node());
        }
    }

    ASSERT_EQ(parts.size(), important.size() + 5) << "every part and the five cards are laid out";
    for (const Rect& r : parts) {
        EXPECT_GE(r.min.x, -1) << r.name << " leaves the screen";
        EXPECT_GE(r.min.y, -1) << r.name << " leaves the screen";
        EXPECT_LE(r.max.x, screen.x + 1) << r.name << " leaves the screen";
        EXPECT_LE(r.max.y, screen.y + 1) << r.name << " leaves the screen";
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].Overlaps(parts[j], 1)) << parts[i].name << " overlaps " << parts[j].name;
    EXPECT_GE(smallestText, 12.0f) << smallestName << " is the smallest text";

    if (screen.y > screen.x) {
        const Rect& card = *std::find_if(parts.begin(), parts.end(), [](const Rect& r) { return r.name.find("Card") == 0; });
        EXPECT_GE((card.max.x - card.min.x) * 5.6f, screen.x) << "a card is about a fifth of a phone's width";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FightLayoutTest,
                         ::testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1280, 720}, Vec2{2340, 1080},
                                           Vec2{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

// The enemy intent's kind shape reads on a phone as the hand's does: at least as large as the
// hand cards' shape, on the screen, clear of the intent's number and of the clash gauge.
TEST_F(FightLayoutShapesTest, TheIntentsKindShapeIsAsLargeAsTheHandsAndCoversNothing) {
    const Vec2 shapes[] = {{390, 844}, {844, 390}, {720, 1280}, {1280, 720}};
    for (Vec2 screen : shapes) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Engine::Get().Reset();
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick(5 * kDrawFrames + 2);
        ASSERT_EQ(HandSize(), 5u);
        WidgetLayout::Update();
        const SceneNode* handShape = Live(State().hand).front()->Find("KindIcon");
        const Rect intent = Drawn(Find("Board/Intent/KindIcon")), hand = Drawn(handShape);
        const Rect gauge{"gauge", Drawn(Find("HUD/Anchors/LaserTop/EnemyEnd")).min,
                         Drawn(Find("HUD/Anchors/LaserBottom/PlayerEnd")).max};
        const float side = std::min(intent.max.x - intent.min.x, intent.max.y - intent.min.y);
        EXPECT_GE(side, 24.5f);
        EXPECT_GE(side, std::min(hand.max.x - hand.min.x, hand.max.y - hand.min.y) - 0.5f);
        EXPECT_GE(intent.min.x, 0);
        EXPECT_GE(intent.min.y, 0);
        EXPECT_LE(intent.max.x, screen.x);
        EXPECT_LE(intent.max.y, screen.y);
        for (const ShownText& t : ShownTexts())
            if (t.node == "Board/Intent/Value" || t.node == "Board/Intent/Name" || t.node == "Board/Intent/Title")
                EXPECT_FALSE(intent.Overlaps({t.node, {t.x, t.y}, {t.x + t.w, t.y + t.h}}, 0)) << t.node;
        EXPECT_FALSE(intent.Overlaps({"gauge", glm::min(gauge.min, gauge.max), glm::max(gauge.min, gauge.max)}, 0));
    }
}

// Turning the phone (or resizing the window) after the deal: the hand moves to where a deal at
// the new shape would have put it, instead of staying where the old shape had it.
class FightTurnedTest : public FightTest {
protected:
    void TearDown() override {
        FightTest::TearDown();
        Screen::SetSize(1280, 720);
    }
    // The screen points of the dealt hand, left to right, once the shape is `now`.
    std::vector<Vec2> HandOnScreen(Vec2 dealt, Vec2 now) {
        Screen::SetSize(static_cast<int>(dealt.x), static_cast<int>(dealt.y));
        EXPECT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick(5 * kDrawFrames + 2);
        EXPECT_EQ(HandSize(), 5u);
        Screen::SetSize(static_cast<int>(now.x), static_cast<int>(now.y));
        Tick(5);  // the camera refits its view, the anchors follow, then the hand
        std::vector<Vec2> points;
        for (SceneNode* card : Live(State().hand)) points.push_back(ScreenOf(card->Position()));
        std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        return points;
    }
};

TEST_F(FightTurnedTest, TheHandFollowsTheScreensNewShape) {
    const std::pair<Vec2, Vec2> turns[] = {{{720, 1280}, {1280, 720}}, {{1280, 720}, {720, 1280}}, {{1080, 2340}, {1024, 768}}};
    for (const auto& [before, after] : turns) {
        SCOPED_TRACE(std::to_string(int(before.x)) + "x" + std::to_string(int(before.y)) + " turned to " +
                     std::to_string(int(after.x)) + "x" + std::to_string(int(after.y)));
        const std::vector<Vec2> fresh = HandOnScreen(after, after);
        const std::vector<Vec2> turned = HandOnScreen(before, after);
        ASSERT_EQ(turned.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_NEAR(turned[i].x, fresh[i].x, 1.0f) << "card " << i;
            EXPECT_NEAR(turned[i].y, fresh[i].y, 1.0f) << "card " << i;
        }
    }
}

}  // namespace
}  // namespace dm::test
