/*
 * Runs a fade camera frame by frame and compares what the GUI pass drew with the fade's own state.
 * A pass draws the current opacity and then steps the fade, so the veil on screen is one step
 * behind Alpha(). SetFadeIn picks the direction and RedoFade starts again in it. The kept frame is
 * state shared outside the camera, which a fade in may take in place of the black veil.
 */
#include "EngineFixture.h"
#include "TempAssets.h"
#include "fx/FadeCamera.h"
#include "platform/input/Input.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/Texture.h"
#include "platform/ui/Gui.h"

namespace dm::test {
namespace {

class FadeCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The full-screen rectangles expected below are of this size.
        Screen::SetSize(1280, 720);
        fade = World::Get().CreateNode("Main Camera")->AddComponent<FadeCamera>();
    }
    // Opacity of the veil drawn by this frame's GUI pass, or -1 when nothing was drawn.
    static float Veil() {
        // The opacity is the alpha byte of the veil's first pixel, so it comes in steps of 1/255.
        // A clear veil that was drawn gives 0, which differs from the -1 of no draw.
        const auto& draws = Gui::Draws();
        if (draws.empty()) return -1;
        return draws.back().texture->pixels[3] / 255.0f;
    }
    FadeCamera* fade = nullptr;
};

// One step of an alpha byte, with a little room for float rounding.
constexpr float kByte = 1.0f / 255.0f + 1e-6f;

TEST_F(FadeCameraTest, DefaultCurveClearsSlowlyThenQuickly) {
    // Times outside 0 to 1 take the value of the nearest end: -1 gives 1 and 3 gives 0.
    struct Case { float t, value; } cases[] = {{-1, 1}, {0, 1}, {0.3f, 0.985f}, {0.6f, 0.7f}, {0.8f, 0.29f}, {1, 0}, {3, 0}};
    for (auto c : cases) EXPECT_NEAR(fade->FadeCurve.Evaluate(c.t), c.value, 0.02f) << c.t;
    EXPECT_FLOAT_EQ(fade->FadeCurve.Evaluate(0.6f), 0.7f);
}

TEST_F(FadeCameraTest, FadeInDrawsTheValueBeforeEachStepAndGoesQuietPastOneSecond) {
    int frame = 0;
    float previous = 1;
    while (!fade->Done()) {
        // One second is about 60 frames, so the limit of 70 stops a fade that never ends from
        // hanging the test.
        ASSERT_LT(++frame, 70) << "the fade in never finished";
        Tick();
        EXPECT_NEAR(Veil(), previous, kByte) << "frame " << frame << ": the value before this step is drawn";
        EXPECT_FLOAT_EQ(fade->Alpha(), fade->FadeCurve.Evaluate(fade->ElapsedTime()));
        ASSERT_EQ(Gui::Draws().size(), 1u);
        EXPECT_EQ(Gui::Draws()[0].rect, (Vec4{0, 0, 1280, 720}));
        previous = fade->Alpha();
        if (frame == 36) EXPECT_NEAR(fade->Alpha(), 0.7f, 1e-4f) << "0.6 s";
    }
    EXPECT_GE(fade->ElapsedTime(), 1.0f);
    // The last step can pass 1 s by up to one frame; the other half frame is room for rounding.
    EXPECT_LT(fade->ElapsedTime(), 1.0f + 1.5f / 60) << "finished on the frame that passed 1 s";
    EXPECT_EQ(fade->Alpha(), 0.0f);
    EXPECT_NE(Veil(), -1) << "drawn one last time, with the previous opacity";
    Tick(5);
    EXPECT_EQ(Veil(), -1) << "nothing is drawn once a fade in is done";
}

TEST_F(FadeCameraTest, FadeOutRisesAlongOneMinusTheCurveAndStaysBlack) {
    fade->SetFadeIn(false);
    Tick(2);
    EXPECT_NEAR(Veil(), 0, kByte) << "starts clear";
    // This makes 37 frames, and the last one draws the value left by 36 steps: 36/60 is 0.6 s,
    // where the curve is 0.7, so the veil is 1 - 0.7 = 0.3.
    Tick(35);
    EXPECT_NEAR(Veil(), 0.3f, kByte) << "0.6 s in";
    Tick(60);
    EXPECT_TRUE(fade->Done());
    EXPECT_EQ(Veil(), 1.0f);
    Tick(60);
    EXPECT_EQ(Veil(), 1.0f) << "a fade out keeps drawing an opaque veil";
}

TEST_F(FadeCameraTest, RedoFadeAfterAFinishedFadeInStartsAgainFromOpaque) {
    Tick(90);
    ASSERT_TRUE(fade->Done());
    ASSERT_EQ(Veil(), -1);
    fade->RedoFade();
    EXPECT_FALSE(fade->Done());
    EXPECT_EQ(fade->Alpha(), 1.0f);
    EXPECT_EQ(fade->ElapsedTime(), 0.0f);
    Tick();
    EXPECT_EQ(Veil(), 1.0f);
    // Fight start on the map: direction first, then the restart.
    Tick(90);
    fade->SetFadeIn(false);
    fade->RedoFade();
    Tick();
    EXPECT_NEAR(Veil(), 0, kByte);
}

// A change of scene keeps the loading screen's last picture: the new scene clears it instead
// of coming out of black. A fade out, or a picture kept frames before, never shows.
TEST_F(FadeCameraTest, AFadeInRightAfterAKeptFrameClearsThatPictureInsteadOfBlack) {
    // The picture is two pixels wide, so its width tells it from the veil; byte 4 is the red of
    // its second pixel, 40.
    KeptFrame::Store(2, 1, {10, 20, 30, 255, 40, 50, 60, 255});
    float previous = 1;
    for (int frame = 1; !fade->Done(); ++frame) {
        ASSERT_LT(frame, 70) << "the fade in never finished";
        Tick();
        ASSERT_EQ(Gui::Draws().size(), 1u);
        const GuiDraw& draw = Gui::Draws()[0];
        ASSERT_EQ(draw.texture->width, 2) << "frame " << frame << ": the kept picture, not the veil";
        EXPECT_EQ(draw.texture->pixels[4], 40);
        EXPECT_EQ(draw.rect, (Vec4{0, 0, 1280, 720}));
        // The picture's own pixels stay as stored; the fade shows in the tint's alpha.
        EXPECT_NEAR(draw.tint.a, previous, kByte) << "frame " << frame << ": with the veil's opacity";
        previous = fade->Alpha();
    }
    EXPECT_EQ(KeptFrame::Take(), nullptr) << "the fade took it";
    Tick();
    EXPECT_TRUE(Gui::Draws().empty());

    // The fade out must neither show the new picture nor leave it for a later fade.
    fade->SetFadeIn(false);
    fade->RedoFade();
    KeptFrame::Store(1, 1, {200, 200, 200, 255});
    Tick();
    EXPECT_NEAR(Veil(), 0, kByte) << "a fade out darkens to black";
    EXPECT_EQ(KeptFrame::Take(), nullptr) << "a picture nobody took by the frame after it is let go";

    KeptFrame::Store(1, 1, {200, 200, 200, 255});
    // Two frames pass before the fade in starts, so the picture is too old to be used and the veil
    // is drawn instead.
    Tick(2);
    fade->SetFadeIn(true);
    fade->RedoFade();
    Tick();
    EXPECT_EQ(Veil(), 1.0f) << "black: the picture was of frames ago";
}

TEST_F(FadeCameraTest, EachRunOfTheGuiPassAdvancesTheFade) {
    Tick(2);
    float before = fade->ElapsedTime();
    // Called by hand, each pass adds one more DeltaTime, hence two on top of the time read before.
    fade->OnGui();  // a second run within the same frame
    fade->OnGui();
    EXPECT_FLOAT_EQ(fade->ElapsedTime(), before + 2 * Time::DeltaTime());
    EXPECT_FLOAT_EQ(fade->Alpha(), fade->FadeCurve.Evaluate(fade->ElapsedTime()));
}

TEST_F(FadeCameraTest, CurvesThatCannotWorkAreReportedWithTheirField) {
    TempAssets assets;
    // The second fade has the same curve as the first, ending at 0.25, but it fades out, so it is
    // valid. Comparing the whole list below also proves that component 1 gets no error.
    assets.Write("scenes/Fades.json", R"({"nodes": [{"name": "A", "components": [
        {"type": "FadeCamera", "FadeCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}]}},
        {"type": "FadeCamera", "_fadeIn": false, "FadeCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}]}},
        {"type": "FadeCamera", "FadeCurve": {"keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 0}]}}]}]})");
    std::vector<LoadError> errors;
    SceneManager::LoadNow("Fades", &errors);
    std::vector<std::string> texts;
    for (auto& e : errors) texts.push_back(e.ToString());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "scenes/Fades.json: /nodes/0/components/0/FadeCurve: ends at 0.25, above 0: the fade in would "
                         "never clear the screen",
                         "scenes/Fades.json: /nodes/0/components/2/FadeCurve/keys/1: keys must be in increasing time "
                         "(0.5 comes after 1)",
                     }));
}

}  // namespace
}  // namespace dm::test
