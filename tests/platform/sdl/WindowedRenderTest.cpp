/*
 * Renders scenes in a real window and checks the resulting pixels, the input that comes in through
 * that window and how often text is laid out. A test builds or loads a scene, ticks the engine,
 * then takes a Shot and samples it at points found from the scene itself, through the camera or
 * the last widget layout. At least one frame therefore has to run before a widget's rectangle is
 * asked for. Positions are engine pixels counted from the bottom left, while picture rows count
 * from the top, so the sampling helpers flip y.
 */
#include <filesystem>
#include <set>

#include "WindowedFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/input/Physics.h"
#include "platform/input/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/render/TextLabel3D.h"
#include "platform/gl/TextLayoutCache.h"
#include "platform/render/Texture.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/sdl/SdlLibrary.h"

namespace dm::test {
namespace {

// The screen rectangle of a widget in the last layout: {min, max} in engine pixels.
std::pair<Vec2, Vec2> ScreenRect(const SceneNode* node) {
    // Searches the boxes of all canvases laid out in the last frame, so a widget made or moved
    // since then is missing or out of date here.
    for (auto& c : WidgetLayout::Canvases())
        for (auto& b : c.boxes)
            if (b.node == node) {
                // Two opposite corners are enough for a rectangle that stays upright on the
                // screen; a rotated one would need all four.
                Vec3 lo(b.toWorld * Vec4(b.rectMin, 0, 1)), hi(b.toWorld * Vec4(b.rectMin + b.rectSize, 0, 1));
                // Boxes of a world canvas are in world space after toWorld, so they go through the
                // main camera to become pixels.
                if (!c.InScreenPixels()) {
                    lo = Camera::Main()->WorldToScreenPoint(lo);
                    hi = Camera::Main()->WorldToScreenPoint(hi);
                }
                // Sorted on each axis, since the transform or the projection may swap which corner
                // is lower.
                return {glm::min(Vec2(lo), Vec2(hi)), glm::max(Vec2(lo), Vec2(hi))};
            }
    // Fails the test without stopping it; the caller goes on with an empty result.
    ADD_FAILURE() << node->Path() << " was not laid out";
    return {};
}

// Pixels of a screen rectangle close to a colour.
int CountNear(const Picture& p, Vec2 min, Vec2 max, const Rgba& color, float tolerance) {
    // The far edges are left out, so a rectangle from 0 to 100 covers 100 by 100 pixels.
    int n = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
        for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
            // The bottom row, y = 0, is the last row of the picture, height - 1.
            int row = p.height - 1 - y;
            // A rectangle may reach past the screen; those pixels are skipped rather than clamped,
            // so edge pixels are not counted twice.
            if (x < 0 || row < 0 || x >= p.width || row >= p.height) continue;
            const std::uint8_t* c = p.At(x, row);
            Rgba px{c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
            // The channel that differs most decides, so one wrong channel is enough to rule a
            // pixel out.
            if (std::max({std::fabs(px.r - color.r), std::fabs(px.g - color.g), std::fabs(px.b - color.b)}) <= tolerance) ++n;
        }
    return n;
}

// Adds lookups that turn a node's path or a world point into a place on the screen.
class WindowedRenderTest : public WindowedTest {
protected:
    SceneNode* Find(const std::string& path) {
        auto slash = path.find('/');
        SceneNode* root = World::Get().FindNode(path.substr(0, slash));
        // "Menu/Panel/Heart" finds the root "Menu" and then "Panel/Heart" below it. A path without
        // a slash is the root's own name, as substr with npos takes the whole string.
        SceneNode* n = root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    Vec2 OnScreen(const Vec3& world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
    Vec2 Centre(const SceneNode* widget) {
        auto [lo, hi] = ScreenRect(widget);
        return (lo + hi) * 0.5f;
    }
};

TEST_F(WindowedRenderTest, EveryShippedSceneRenders) {
    std::vector<std::string> scenes;
    for (auto& e : std::filesystem::directory_iterator(Assets::Root() / "scenes")) scenes.push_back(e.path().stem().string());
    ASSERT_FALSE(scenes.empty());
    for (auto& name : scenes) {
        SCOPED_TRACE(name);
        // Each scene starts from an empty engine, so nothing of the one before can add to its
        // colours.
        Engine::Get().Reset();
        ASSERT_TRUE(SceneManager::LoadNow(name));
        Camera* cam = Camera::Main();
        ASSERT_NE(cam, nullptr);
        Tick(70);  // past the opening fades from black
        const Picture& p = Shot();
        ASSERT_EQ(p.width, Screen::Width());
        std::set<std::uint32_t> colours;
        // Four bytes a pixel, so this looks at every seventh pixel: enough to count colours, and
        // quicker than all of them. Alpha is left out of the packed colour.
        for (std::size_t i = 0; i < p.rgba.size(); i += 4 * 7)
            colours.insert(p.rgba[i] | p.rgba[i + 1] << 8 | p.rgba[i + 2] << 16);
        EXPECT_GT(colours.size(), 200u) << "a scene with content draws more than a few colours";
    }
}

TEST_F(WindowedRenderTest, ShowcaseDrawsEachOfItsObjects) {
    ASSERT_TRUE(SceneManager::LoadNow("ShowcaseScene"));
    Tick(60);
    const Picture& p = Shot();

    // The lit island: its grass is green where the camera sees it.
    Rgba grass = PixelAt(p, OnScreen(Find("Island/Grass")->TransformPoint({0.3f, 0.5f, -0.3f})));
    // Compared with the other channels rather than with a fixed green, so the strength of the
    // light matters less.
    EXPECT_GT(grass.g, grass.r + 0.1f);
    EXPECT_GT(grass.g, grass.b + 0.1f);
    // The beam glows bright halfway along.
    auto* beam = Find("Beam")->GetComponent<LineRenderer>();
    // The midpoint of the beam's two ends, projected to the screen.
    Rgba mid = PixelAt(p, OnScreen((beam->positions[0] + beam->positions[1]) * 0.5f));
    EXPECT_GT(mid.r + mid.g + mid.b, 2.0f);
    // The beacon glows gold, its halo and sparks around it.
    Rgba beacon = PixelAt(p, OnScreen(Find("Island/Beacon")->Position()));
    EXPECT_GT(beacon.r, 0.85f);
    EXPECT_GT(beacon.g, 0.6f);
    // The 3D label is written in gold over the island.
    Vec2 label = OnScreen(Find("Hub Label")->Position());
    const Rgba gold{1, 0.79f, 0.29f, 1};
    // Glyph edges blend with what lies behind them, so the test counts pixels near gold in a box
    // of 160 by 40 around the label instead of trusting a single point.
    EXPECT_GT(CountNear(p, label - Vec2(80, 20), label + Vec2(80, 20), gold, 0.15f), 100);

    // Widgets: the heart picture, the bar filled to 70%, the title and the button.
    Rgba heart = PixelAt(p, Centre(Find("Menu/Panel/Heart")));
    EXPECT_GT(heart.r, 0.7f);
    EXPECT_LT(heart.g, 0.4f);
    auto [barLo, barHi] = ScreenRect(Find("Menu/Panel/Life Bar Frame/Life Bar"));
    float barY = (barLo.y + barHi.y) * 0.5f;
    // With the bar filled to 0.7 of its width, 0.4 lies well inside the filled part and 0.9 well
    // beyond it, clear of the edge.
    Rgba filled = PixelAt(p, {Lerp(barLo.x, barHi.x, 0.4f), barY});
    Rgba empty = PixelAt(p, {Lerp(barLo.x, barHi.x, 0.9f), barY});
    EXPECT_GT(filled.r, 0.7f);
    EXPECT_LT(empty.r, 0.3f);
    auto [titleLo, titleHi] = ScreenRect(Find("Menu/Title"));
    // The count shows that enough of the text's colour is there, not that the letters are the
    // right ones.
    EXPECT_GT(CountNear(p, titleLo, titleHi, gold, 0.12f), 3000) << "the title is written";
    auto [tagLo, tagHi] = ScreenRect(Find("Menu/Tagline"));
    EXPECT_GT(CountNear(p, tagLo, tagHi, {0.87f, 0.9f, 1, 1}, 0.12f), 300) << "the tagline is written";
    // Sampled 110 pixels left of the button's centre, the same spot the hover test below uses.
    Rgba button = PixelAt(p, Centre(Find("Menu/Panel/Play Button")) + Vec2(-110, 0));
    EXPECT_GT(button.r, 0.8f);
    EXPECT_GT(button.g, 0.6f);
    EXPECT_LT(button.b, 0.5f);
}

TEST_F(WindowedRenderTest, ButtonBrightensUnderThePointerAndDarkensWhilePressed) {
    ASSERT_TRUE(SceneManager::LoadNow("ShowcaseScene"));
    Tick();
    // One point serves for all three pictures, so a difference in colour comes from the button's
    // state and not from the place.
    Vec2 at = Centre(Find("Menu/Panel/Play Button")) + Vec2(-110, 0);
    // The colour is copied out at once, because Shot returns a reference to the window's own
    // picture.
    Rgba normal = PixelAt(Shot(), at);
    ScriptedInput move;
    // Each state takes two frames, one for Tick and one inside Shot, which is why the press below
    // is numbered two frames after the move.
    move.frame = 2;
    move.pointer = {PointerEvent::Action::Move, at, 0};
    window_->Queue(move);
    Tick();
    Rgba hovered = PixelAt(Shot(), at);
    // A copy of the move, so the press lands on the same point with the same button; only the
    // frame and the action differ.
    ScriptedInput down = move;
    down.frame = 4;
    down.pointer.action = PointerEvent::Action::Down;
    window_->Queue(down);
    Tick();
    Rgba pressed = PixelAt(Shot(), at);
    // Both states are measured against the normal picture, so the test does not depend on the
    // button's exact tint.
    EXPECT_GT(hovered.g, normal.g + 0.02f);
    EXPECT_LT(pressed.g, normal.g - 0.05f);
}

TEST_F(WindowedRenderTest, ScriptedClickOnTheShowcaseButtonGoesThroughTheWindowsInput) {
    ASSERT_TRUE(SceneManager::LoadNow("ShowcaseScene"));
    Tick();
    Vec2 button = Centre(Find("Menu/Panel/Play Button"));
    long frame = 1;
    // The first press and release miss the button and must not click. The pointer then moves onto
    // it, presses and releases, which must.
    for (auto [action, at] : {std::pair{PointerEvent::Action::Down, Vec2(300, 100)},  // beside it: no click
                              std::pair{PointerEvent::Action::Up, Vec2(300, 100)},
                              std::pair{PointerEvent::Action::Move, button},
                              std::pair{PointerEvent::Action::Down, button},
                              std::pair{PointerEvent::Action::Up, button}}) {
        ScriptedInput s;
        // Raised before use: the five events fall on frames 2 to 6, one each, so a press and its
        // release are never in the same frame.
        s.frame = ++frame;
        s.pointer = {action, at, 0};
        window_->Queue(s);
    }
    // Ten frames leave room for all five events and for the click to be handled.
    Tick(10);
    EXPECT_EQ(log_.Count("Play clicked"), 1);
}

TEST_F(WindowedRenderTest, FingerTapOnTheButtonCountsOnceDespiteTheMouseCopy) {
    ASSERT_TRUE(SceneManager::LoadNow("ShowcaseScene"));
    Tick();
    Vec2 at = Centre(Find("Menu/Panel/Play Button"));
    int wx, wy;
    // SDL events carry window coordinates, so the engine point is translated back before it is put
    // into them.
    window_->InputTranslation().ToWindow(at, wx, wy);
    int ww, wh;
    window_->Window().WindowSize(ww, wh);
    // Pushes a finger event and the mouse event SDL makes from a touch, in that order, as a real
    // touch screen would deliver them.
    auto push = [&](Uint32 fingerType, Uint32 mouseType) {
        SDL_Event f{};
        f.type = fingerType;
        f.tfinger.touchId = 1;
        f.tfinger.fingerId = 7;
        // SDL gives finger positions as a fraction of the window, 0 to 1. The half aims at the
        // middle of the pixel: 640 in a window 1280 wide becomes 640.5 / 1280, so rounding cannot
        // move it to the next pixel.
        f.tfinger.x = (static_cast<float>(wx) + 0.5f) / static_cast<float>(ww);
        f.tfinger.y = (static_cast<float>(wy) + 0.5f) / static_cast<float>(wh);
        Sdl().SDL_PushEvent(&f);
        SDL_Event m{};
        m.type = mouseType;
        // This id marks a mouse event as made from a touch; it is what lets the input code tell
        // the copy from a real mouse.
        m.button.which = SDL_TOUCH_MOUSEID;
        m.button.button = SDL_BUTTON_LEFT;
        m.button.x = wx;
        m.button.y = wy;
        Sdl().SDL_PushEvent(&m);
    };
    push(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    // A frame between the two pushes, so the press is handled before the release arrives.
    Tick();
    push(SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    Tick(3);
    // None would mean the finger was lost, two that the mouse copy counted as well.
    EXPECT_EQ(log_.Count("Play clicked"), 1);
}

// Compares two independent paths for the same points: the rendered picture and a physics ray from
// the camera. If projection, viewport or picking disagree by more than about a pixel, some points
// come out red without a hit or the reverse.
TEST_F(WindowedRenderTest, WhatIsDrawnAtAPixelIsWhatARayThroughItHits) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({2, 3, -8});
    // Turned on all three axes, so a mixed-up axis or sign cannot cancel out.
    camNode->SetLocalEulerAngles({15, -10, 5});
    Camera* cam = camNode->AddComponent<Camera>();
    cam->rect = {0.2f, 0.1f, 0.7f, 0.8f};  // off centre, so viewport mistakes show
    cam->backgroundColor = {0, 0, 1, 1};
    auto material = std::make_unique<Material>();
    material->color = {1, 0, 0, 1};
    // Unlit, so all faces are the same pure red and one threshold fits them; the blue background
    // is as far from it as can be.
    material->lit = false;
    SceneNode* cube = World::Get().CreateNode("cube");
    cube->SetPosition({1, 1.5f, 0});
    cube->SetLocalScale({0.6f, 0.6f, 0.6f});
    auto* r = cube->AddComponent<MeshRenderer>();
    r->sharedMaterial = material.get();
    cube->AddComponent<BoxCollider>();
    const Picture& p = Shot();

    // A ring of points around the cube's centre: drawn red exactly where the ray hits the box.
    Vec2 centre(cam->WorldToScreenPoint(cube->Position()));
    // Counts the points really compared, so the test cannot pass by skipping them all.
    int checked = 0;
    for (int i = 0; i < 24; ++i) {
        for (float radius : {5.0f, 15.0f, 25.0f, 35.0f, 45.0f}) {
            // 0.2618 radians is 15 degrees, so 24 steps go once round. With five radii that makes
            // 120 points, some on the cube and some beside it.
            float a = static_cast<float>(i) * 0.2618f;
            // Through the centre of a pixel, where it is sampled.
            Vec2 s = glm::floor(centre + radius * Vec2(std::cos(a), std::sin(a))) + Vec2(0.5f);
            auto hits = [&](Vec2 at) { return Physics::Raycast(cam->ScreenPointToRay(at)).has_value(); };
            bool hit = hits(s);
            // Pixels the box's edge crosses are partly covered: only clear-cut ones count.
            bool clear = true;
            // The four neighbours lie 0.75 pixels away, just outside the pixel, whose edges are
            // 0.5 from its centre. If they all agree with the centre, no edge of the box is taken
            // to cross it.
            for (Vec2 d : {Vec2(0.75f, 0), Vec2(-0.75f, 0), Vec2(0, 0.75f), Vec2(0, -0.75f)}) clear = clear && hits(s + d) == hit;
            if (!clear) continue;
            Rgba c = PixelAt(p, s);
            bool red = c.r > 0.9f && c.b < 0.1f;
            EXPECT_EQ(hit, red) << "at " << s.x << ", " << s.y << ": " << c.r << " " << c.g << " " << c.b;
            ++checked;
        }
    }
    // More than 80 of the 120 points have to be clear-cut for the comparison to mean something.
    EXPECT_GT(checked, 80);
    // Outside the camera's rectangle nothing is drawn.
    Rgba outside = PixelAt(p, {20, 20});
    // The camera's rectangle starts 20% across and 10% up, so this corner is outside it. Had the
    // clear ignored the rectangle, the blue background would show here.
    EXPECT_LT(outside.r + outside.g + outside.b, 0.01f);
}

TEST_F(WindowedRenderTest, WorldCanvasTextGuiPassAndMissingPicturesShow) {
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -5});
    camNode->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    // A card's face: a world canvas with a white picture and a text below it.
    Canvas* face = World::Get().CreateNode("face")->AddComponent<Canvas>();
    // A world canvas is seen through the camera, so its pixels are found by projection, unlike
    // those of the screen canvas below.
    face->renderMode = Canvas::RenderMode::WorldSpace;
    face->worldSize = {200, 300};
    SceneNode* picture = World::Get().CreateNode("picture", face->Node());
    auto* pictureRect = picture->AddComponent<RectTransform>();
    pictureRect->SetAnchoredPosition({0, 60});
    picture->AddComponent<Image>();
    SceneNode* caption = World::Get().CreateNode("caption", face->Node());
    auto* captionRect = caption->AddComponent<RectTransform>();
    captionRect->SetAnchoredPosition({0, -90});
    captionRect->SetSizeDelta({200, 60});
    auto* text = caption->AddComponent<Text>();
    text->text = "Strike";
    text->fontSize = 44;
    text->color = {0, 1, 0, 1};
    // A screen picture that could not be read: drawn as a magenta checkerboard.
    Canvas* screen = World::Get().CreateNode("screen")->AddComponent<Canvas>();
    SceneNode* broken = World::Get().CreateNode("broken", screen->Node());
    auto* brokenRect = broken->AddComponent<RectTransform>();
    // Anchors and pivot at (1, 0) pin the picture to the bottom right corner of the screen, where
    // the pixels are counted below.
    brokenRect->SetAnchorMin({1, 0});
    brokenRect->SetAnchorMax({1, 0});
    brokenRect->SetPivot({1, 0});
    // The image gets only the bare pointer, so this owner has to live until the frame has been
    // drawn.
    auto placeholder = Texture::Placeholder();
    broken->AddComponent<Image>()->sprite = placeholder.get();
    // A GUI pass draw, in the GUI's top-left coordinates.
    struct Veil : NodeBehaviour {
        // GUI coordinates start at the top left and run down, so this covers the top 50 rows of
        // the screen.
        void OnGui() override { Gui::DrawTexture({0, 0, 100, 50}, Texture::Solid({1, 1, 0, 1})); }
    };
    World::Get().CreateNode("veil")->AddComponent<Veil>();
    Tick();
    const Picture& p = Shot();

    Vec2 pic = OnScreen(picture->Position());
    EXPECT_LT(Distance(PixelAt(p, pic), {1, 1, 1, 1}), 0.02f);
    auto [capLo, capHi] = ScreenRect(caption);
    EXPECT_GT(CountNear(p, capLo, capHi, {0, 1, 0, 1}, 0.1f), 150) << "the caption is written on the face";
    // The area is 100 by 100, 10000 pixels. Both colours have to be well represented, so a plain
    // magenta or black square does not pass as a checkerboard.
    EXPECT_GT(CountNear(p, {1180, 0}, {1280, 100}, {1, 0, 1, 1}, 0.05f), 2000);
    EXPECT_GT(CountNear(p, {1180, 0}, {1280, 100}, {0, 0, 0, 1}, 0.05f), 2000);
    EXPECT_LT(Distance(PixelAt(p, {50, 700}), {1, 1, 0, 1}), 0.02f);  // top left of the screen
    // The veil would lie here if the GUI pass counted y from the bottom.
    EXPECT_LT(PixelAt(p, {50, 20}).r, 0.02f);
}


// Texts are laid out where they change: grown to fit at a larger text size, a text used to be
// laid out up to seven times a frame, every frame.
TEST_F(WindowedRenderTest, AFrameInWhichNoTextChangesLaysNoTextOut) {
    // Both sizes are tried because larger text may have to be fitted to its box, which takes
    // further layouts.
    for (float textSize : {1.0f, 1.5f})
        for (const char* scene : {"MenuScene", "FightScene", "MapScene", "WinScene"}) {
            SCOPED_TRACE(std::string(scene) + " at text size " + std::to_string(textSize));
            Engine::Get().Reset();
            // Set before the scene loads, so its texts are at this size from their first frame and
            // the change itself is not measured.
            Text::SetInterfaceScale(textSize);
            ASSERT_TRUE(SceneManager::LoadNow(scene));
            Tick(150);  // past the fades and the fight's first draws
            // The counter only makes sense as a difference: it includes all layouts made while the
            // scene settled.
            const long before = TextLayoutCache::Built();
            // Three frames rather than one, so work repeated only every second or third frame is
            // caught as well.
            Tick(3);
            EXPECT_EQ(TextLayoutCache::Built(), before);
        }
}

}  // namespace
}  // namespace dm::test
