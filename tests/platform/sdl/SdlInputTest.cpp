/*
 * Feeds hand-made SDL events to SdlInput and checks the pointer events and key names that come
 * out. The translator has to know the window and pixel sizes before positions mean anything, and
 * it remembers between calls which finger is the pointer. The last test passes the translated
 * events on to a real button, to show that a tap reported as both touch and mouse clicks once.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/sdl/SdlInput.h"

namespace dm::test {
namespace {

using A = PointerEvent::Action;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events keep their fields in different members,
    // so the type decides which one to fill.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 3) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    // Finger positions are fractions of the window from 0 to 1, not pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Translated {
    std::vector<PointerEvent> pointer;
    std::vector<std::string> keys;
};

Translated Translate(SdlInput& in, std::initializer_list<SDL_Event> events) {
    // The lists start empty on each call while the translator keeps its state, so a test can look
    // at the output of later events alone.
    Translated t;
    for (auto& e : events) in.Translate(e, t.pointer, t.keys);
    return t;
}

TEST(SdlInputTest, MouseButtonsAndPositionsBecomeThePointerFromTheBottomLeft) {
    SdlInput in;
    in.SetSizes(1280, 720, 1280, 720);
    auto t = Translate(in, {Mouse(SDL_MOUSEMOTION, 0, 0), Mouse(SDL_MOUSEBUTTONDOWN, 100, 719),
                      Mouse(SDL_MOUSEBUTTONUP, 100, 719, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE),
                      Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_X1)});
    ASSERT_EQ(t.pointer.size(), 4u);  // the extra button is not one of the three
    EXPECT_EQ(t.pointer[0].position, Vec2(0, 719));  // the window's top row is the engine's highest
    EXPECT_EQ(t.pointer[1].action, A::Down);
    EXPECT_EQ(t.pointer[1].position, Vec2(100, 0));
    EXPECT_EQ(t.pointer[1].button, 0);
    // SDL numbers left, middle and right 1, 2, 3; the engine uses left 0, right 1, middle 2, so
    // the last two change places.
    EXPECT_EQ(t.pointer[2].button, 1);
    EXPECT_EQ(t.pointer[3].button, 2);
}

TEST(SdlInputTest, DenseScreensScaleWindowCoordinatesToPixelsBothWays) {
    SdlInput in;
    in.SetSizes(640, 360, 1280, 720);
    auto t = Translate(in, {Mouse(SDL_MOUSEBUTTONDOWN, 320, 0)});
    ASSERT_EQ(t.pointer.size(), 1u);
    // Twice as many pixels as window units: x 320 becomes 640, and the top row becomes 720 - 1 =
    // 719.
    EXPECT_EQ(t.pointer[0].position, Vec2(640, 719));
    for (Vec2 p : {Vec2(640, 719), Vec2(0, 1), Vec2(1000, 301)}) {
        int x, y;
        in.ToWindow(p, x, y);
        auto back = Translate(in, {Mouse(SDL_MOUSEMOTION, x, y)});
        // One window unit covers two pixels here, so a round trip may land one pixel away.
        EXPECT_NEAR(back.pointer[0].position.x, p.x, 1.0f);
        EXPECT_NEAR(back.pointer[0].position.y, p.y, 1.0f);
    }
}

TEST(SdlInputTest, FirstFingerIsThePointerAndCopiesBetweenMouseAndTouchAreDropped) {
    SdlInput in;
    in.SetSizes(1280, 720, 1280, 720);
    auto t = Translate(in, {
                         Finger(SDL_FINGERDOWN, 0.25f, 0.5f),
                         Mouse(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // SDL's copy
                         Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2),                                      // a second finger
                         Finger(SDL_FINGERMOTION, 0.9f, 0.8f, 2),
                         Finger(SDL_FINGERMOTION, 0.5f, 0.25f),
                         Finger(SDL_FINGERUP, 0.9f, 0.8f, 2),
                         Finger(SDL_FINGERUP, 0.5f, 0.25f),
                         Mouse(SDL_MOUSEBUTTONUP, 640, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                         Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 9, SDL_MOUSE_TOUCHID),  // a touch copied from the mouse
                     });
    // Nine events leave three: the down, move and up of finger 1. The touch copied from the mouse
    // is dropped even though no finger is down by then.
    ASSERT_EQ(t.pointer.size(), 3u);
    EXPECT_EQ(t.pointer[0].action, A::Down);
    EXPECT_EQ(t.pointer[0].position, Vec2(320, 360));
    EXPECT_EQ(t.pointer[1].action, A::Move);
    // The finger is a quarter of the way down, so it is three quarters of the way up: 0.75 * 720 =
    // 540.
    EXPECT_EQ(t.pointer[1].position, Vec2(640, 540));
    EXPECT_EQ(t.pointer[2].action, A::Up);
    // Once the first finger lifts, the next finger down takes over.
    auto next = Translate(in, {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 4)});
    ASSERT_EQ(next.pointer.size(), 1u);
    EXPECT_EQ(next.pointer[0].action, A::Down);
}

TEST(SdlInputTest, KeysHaveLowerCaseNamesAndRepeatsAreIgnored) {
    SdlInput in;
    auto key = [](SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    };
    auto t = Translate(in, {key(SDLK_SPACE), key(SDLK_e), key(SDLK_e, true), key(SDLK_ESCAPE), key(SDLK_AC_BACK)});
    // The repeated e is missing, and the back key of a phone gives the same name as Escape.
    EXPECT_EQ(t.keys, (std::vector<std::string>{"space", "e", "escape", "escape"}));
}

// A tap as a phone delivers it (finger events, and SDL's mouse copies of them) clicks a
// button once.
class TapTest : public WidgetTest {};

TEST_F(TapTest, FingerTapClicksAButtonOnce) {
    Canvas* canvas = MakeCanvas();
    auto* rt = MakeCentred(canvas->Node(), "button", {0, 0}, {200, 80});
    int clicks = 0;
    rt->Node()->AddComponent<Button>()->onClick.Add(Callback<>::Lambda([&clicks] { ++clicks; }));
    Tick();
    SdlInput in;
    in.SetSizes(1280, 720, 1280, 720);
    auto deliver = [&](std::initializer_list<SDL_Event> events) {
        // Passes translated events to the fixture's pointer in order, then runs one frame for the
        // widgets to react.
        for (auto& e : Translate(in, events).pointer) Pointer(e.action, e.position, e.button);
        Tick();
    };
    // Both events name the middle of the window. If the mouse copy got through, the button would
    // see two presses and two releases for one tap.
    deliver({Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    deliver({Finger(SDL_FINGERUP, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(clicks, 1);
    // Both in one frame, as a quick tap often arrives.
    deliver({Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
             Finger(SDL_FINGERUP, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // One more frame before counting, so a click or a duplicate that surfaces a frame late is
    // included.
    Tick();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace dm::test
