/*
 * Switches a point's light, shadows and effects to suit its state and tints them with that state's
 * colour. OnNewPointState first decides which nodes are active, then picks a colour index;
 * SetStateFeedBack spreads that colour and starts one fade routine per shadow. Select switches two
 * of the same effect nodes, so whichever of the two calls came last decides whether they show.
 */
#include "map/PointVisual.h"

#include <algorithm>

#include "map/PointStateMachine.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
// Acts on the component's whole node, so whatever else sits on it is switched too. An empty handle
// is skipped.
template <class T>
void SetNodeActive(const Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->Node()->SetActive(active);
}
}  // namespace

void PointVisual::visualParameters::Describe(RecordBuilder<visualParameters>& r) {
    r.Field("colorObj", &visualParameters::colorObj);
}

void PointVisual::Describe(TypeBuilder<PointVisual>& t) {
    t.Field("visualInfo", &PointVisual::visualInfo)
        .Field("cubeShadow", &PointVisual::cubeShadow)
        .Field("timeFadeCubeShadow", &PointVisual::timeFadeCubeShadow)
        .Field("pointLight", &PointVisual::pointLight)
        .Field("colonneFX", &PointVisual::colonneFX)
        .Field("arrowFX", &PointVisual::arrowFX)
        .Field("cylindreShadow", &PointVisual::cylindreShadow)
        .Field("fxCapture", &PointVisual::fxCapture);
}

void PointVisual::CheckAuthored(LoadContext& ctx) const {
    // Two entries are needed because OnNewPointState asks for indexes 0 and 1.
    if (visualInfo.size() < 2) {
        auto scope = ctx.In("visualInfo");
        ctx.Error("needs two colours, discovered then captured, not " + std::to_string(visualInfo.size()));
    }
    if (timeFadeCubeShadow <= 0) {
        auto scope = ctx.In("timeFadeCubeShadow");
        ctx.Error("must be above 0");
    }
}

// A point in fight matches none of the colour branches: it keeps its light and last colour, but
// its effects go off.
void PointVisual::OnNewPointState(PointStateMachine* myPoint) {
    EnableLight(!myPoint->IsNoDiscover());
    EnableVFX(myPoint->IsDiscover());
    if (myPoint->IsNoDiscover()) return;
    if (myPoint->IsDiscover()) {
        SetStateFeedBack(0);
        return;
    }
    if (myPoint->IsCaptured()) {
        if (fxCapture) fxCapture->SetActive(true);
        SetStateFeedBack(1);
    }
}

void PointVisual::Select(bool newSelection) {
    SetNodeActive(colonneFX, newSelection);
    SetNodeActive(arrowFX, newSelection);
}

void PointVisual::EnableLight(bool enable) {
    SetNodeActive(cubeShadow, enable);
    SetNodeActive(pointLight, enable);
}

void PointVisual::EnableVFX(bool enable) {
    SetNodeActive(colonneFX, enable);
    SetNodeActive(arrowFX, enable);
    SetNodeActive(cylindreShadow, enable);
}

// Each missing reference ends the method, so the order counts: without a light, the cube shadow
// still fades in but the effects and the cylinder shadow keep their old colour.
void PointVisual::SetStateFeedBack(int index) {
    if (index >= static_cast<int>(visualInfo.size())) {
        Log::Warning("PointVisual of \"" + Node()->Name() + "\" has no colour " + std::to_string(index));
        return;
    }
    const Rgba c = visualInfo[static_cast<std::size_t>(index)].ColorObj();
    if (!cubeShadow) return Log::Warning("Missing cubeShadow Ref");
    StartRoutine(FadeMaterial(c, cubeShadow));
    if (!pointLight) return Log::Warning("Missing lightPoint Ref");
    pointLight->color = c;
    if (!colonneFX) return Log::Warning("Missing colonneFX Ref");
    colonneFX->startColor = c;
    if (!arrowFX) return Log::Warning("Missing arrowFX Ref");
    arrowFX->startColor = c;
    if (!cylindreShadow) return Log::Warning("Missing CylindreShadow Ref");
    StartRoutine(FadeMaterial(c, cylindreShadow));
}

TimedRoutine PointVisual::FadeMaterial(Rgba newColor, Handle<MeshRenderer> rend) {
    if (!rend) co_return;
    // Set and then read back, so curColor is the target colour. The fade therefore raises alpha
    // from near zero in the new colour and does not blend from the old one.
    rend->GetMaterial()->SetColor("_Color", newColor);
    const Rgba curColor = rend->GetMaterial()->GetColor("_Color");
    const auto show = [rend, curColor](float pourcentage) {
        // Checked at each call, since the renderer can go while the routine waits.
        if (rend) rend->GetMaterial()->SetColor("_Color", {curColor.r, curColor.g, curColor.b, curColor.a * pourcentage});
    };
    if (timeFadeCubeShadow <= 0) {
        Log::Warning("timeFadeCubeShadow of \"" + Node()->Name() + "\" is not above 0: no fade");
        show(1);
        co_return;
    }
    // An animation, so a run that skips settled frames need not run its frames. As the loop of
    // frames it replaces, each frame counts its own time before it shows the fade.
    const float duration = timeFadeCubeShadow;
    // With a duration of 1, elapsed 0.25 and a frame of 0.05, the share is 0.3, so a target alpha
    // of 0.8 shows as 0.24. The cap matters on the last frame, where the sum can pass the
    // duration.
    const Animation fade = [show, duration](float elapsed) { show(std::min(1.0f, (elapsed + Time::DeltaTime()) / duration)); };
    // Only the address of the animation is passed, so it has to stay a local of this routine until
    // the wait ends.
    co_await Animate{duration, &fade};
    show(1);
}

}  // namespace dm
