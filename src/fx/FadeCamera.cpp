/*
 * Draws a full-screen veil and moves it along FadeCurve. Each OnGui run draws with the alpha left
 * by the run before, then advances the clock and evaluates the curve for the next one, so a fade
 * always starts from its initial state. A finished fade in turns its own processing off, which is
 * why Reset and SetFadeIn turn it back on; a fade out keeps drawing.
 */
#include "fx/FadeCamera.h"

#include <sstream>
#include <string>

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/KeptFrame.h"
#include "platform/ui/Gui.h"

namespace dm {
namespace {
std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

FadeCamera::FadeCamera() {
    SetProcessing(Processing::kWithFrames);
    // Slow at first (0.7 at 0.6 s), then quick; clear at 1 s.
    FadeCurve.keys = {{0, 1, 0, 0}, {0.6f, 0.7f, -1.8f, -1.2f}, {1, 0, 0, 0}};
}

void FadeCamera::Describe(TypeBuilder<FadeCamera>& t) {
    t.Field("FadeCurve", &FadeCamera::FadeCurve)
        .Field("_fadeIn", &FadeCamera::_fadeIn)
        .Operation("Reset", &FadeCamera::Reset)
        .Operation("RedoFade", &FadeCamera::RedoFade)
        .Operation("SetFadeIn", &FadeCamera::SetFadeIn);
}

void FadeCamera::CheckAuthored(LoadContext& ctx) const {
    const auto& keys = FadeCurve.keys;
    auto curve = ctx.In("FadeCurve");
    // Equal times pass; only a step back is an error. The first one found ends the check, since
    // the last key of an unsorted curve says nothing about how the fade ends.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) {
            auto key = ctx.In("keys");
            auto at = ctx.In(i);
            ctx.Error("keys must be in increasing time (" + Number(keys[i].time) + " comes after " +
                      Number(keys[i - 1].time) + ")");
            return;
        }
    if (_fadeIn && !keys.empty() && keys.back().value > 0)
        ctx.Error("ends at " + Number(keys.back().value) + ", above 0: the fade in would never clear the screen");
}

void FadeCamera::SetFadeIn(bool fadeIn) {
    _fadeIn = fadeIn;
    // A finished fade in no longer processes, so switching to a fade out would draw nothing
    // without this. The clock is not restarted; that is left to Reset.
    SetProcessing(Processing::kWithFrames);
}

void FadeCamera::Reset() {
    _alpha = 1;
    _done = false;
    _time = 0;
    _from.reset();
    // Forgets the last timed frame, so the frames that passed before the restart are not counted
    // into the new fade.
    _timedFrame = -1;
    SetProcessing(Processing::kWithFrames);
}

void FadeCamera::RedoFade() { Reset(); }

void FadeCamera::OnGui() {
    if (_done && _fadeIn) {
        // Not before: the last frame's draw still showed it.
        _from.reset();
        SetProcessing(Processing::kOff);
        return;
    }
    if (!_texture) {
        _texture = std::make_unique<Texture>();
        _texture->SetName("FadeCamera veil");
        _texture->width = _texture->height = 1;
        _texture->pixels.assign(4, 0);
    }
    // Asked for only while the clock stands at 0, so a picture never replaces the black veil
    // halfway through a fade.
    if (_fadeIn && _time == 0 && !_from) _from = KeptFrame::Take();
    // The curve gives the veil's opacity for a fade in and its complement for a fade out: an alpha
    // of 0.4 draws at 0.4 or at 0.6.
    float opacity = Clamp01(_fadeIn ? _alpha : 1 - _alpha);
    // Adding 0.5 rounds to the nearest step instead of cutting down: 0.6 becomes 153.
    _texture->pixels[3] = static_cast<std::uint8_t>(opacity * 255.0f + 0.5f);
    ++_texture->version;

    // Frames skipped had this frame's time: only a frame that runs can change it.
    if (_timedFrame >= 0)
        for (; _timedFrame < Time::FrameCount() - 1; ++_timedFrame) _time += Time::DeltaTime();
    // Adds this run's own time. Last run at frame 10 and now at 13: the loop has added two frames,
    // and this makes three.
    _time += Time::DeltaTime();
    _timedFrame = Time::FrameCount();
    _alpha = FadeCurve.Evaluate(_time);

    const Vec4 screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (_from && _fadeIn) Gui::DrawTexture(screen, _from.get(), {1, 1, 1, opacity});
    else Gui::DrawTexture(screen, _texture.get());
    // Checked after drawing, so it is the next run that stops a fade in.
    if (_alpha <= 0) _done = true;
}

}  // namespace dm
