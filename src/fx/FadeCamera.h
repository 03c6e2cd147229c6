#pragma once
// A full-screen black veil drawn in the GUI pass, its opacity following FadeCurve from the
// moment the fade (re)starts: a fade in clears the screen and then draws nothing; a fade out
// darkens it and stays black. A fade in that starts just after a change of scene draws the last
// picture of the scene before (the loading screen) in place of black, so the new scene shows
// through it rather than out of a black screen. It only shows, so it processes with the frames:
// a frame that runs after skipped ones first counts their time, as one frame after another would
// have.
#include <memory>

#include "platform/base/AnimationCurve.h"
#include "platform/object/LoadContext.h"
#include "platform/render/Texture.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class FadeCamera : public NodeBehaviour {
public:
    FadeCamera();

    AnimationCurve FadeCurve;

    bool FadeIn() const { return _fadeIn; }
    void SetFadeIn(bool fadeIn);
    void Reset();
    void RedoFade();

    float Alpha() const { return _alpha; }
    bool Done() const { return _done; }
    float ElapsedTime() const { return _time; }

    // Each run advances the fade by the frame's duration, however many runs a frame has.
    void OnGui() override;

    static void Describe(TypeBuilder<FadeCamera>& t);
    // A curve out of time order, or a fade in whose curve never comes down to 0 (the screen
    // would stay veiled).
    void CheckAuthored(LoadContext& ctx) const override;

private:
    float _alpha = 1;
    std::unique_ptr<Texture> _texture;
    std::unique_ptr<Texture> _from;  // the picture this fade in clears, when there was one
    bool _done = false;
    float _time = 0;
    long _timedFrame = -1;  // the last frame whose time _time holds; -1 for none yet
    bool _fadeIn = true;
};

}  // namespace dm
