/*
 * Tints a territory's island and name plate according to whether the territory is closed. At start
 * it collects the meshes, images and texts with their own colours, applies the current state, and
 * then follows the territory's state changes. ShowState either darkens at once or starts a routine
 * that brings the darkness down to zero. Both go through Darken, which works from the stored
 * colours, so repeated tints do not add up.
 */
#include "map/LockedIslandLook.h"

#include "map/TerritoryStateMachine.h"
#include "platform/base/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dm {

void LockedIslandLook::Describe(TypeBuilder<LockedIslandLook>& t) {
    t.Field("island", &LockedIslandLook::island)
        .Field("plate", &LockedIslandLook::plate)
        .Field("lockIcon", &LockedIslandLook::lockIcon)
        .Field("dim", &LockedIslandLook::dim, 0.0f, 1.0f)
        .Field("plateDim", &LockedIslandLook::plateDim, 0.0f, 1.0f)
        .Field("brightenFor", &LockedIslandLook::brightenFor, 0.0f, 10.0f);
}

void LockedIslandLook::OnStart() {
    auto* territory = GetComponent<TerritoryStateMachine>();
    if (!territory) return;
    if (!island) island = Handle<SceneNode>(Node()->Find("Island"));
    // The list must be filled before ShowState first runs, because Darken reaches only what is in
    // it.
    if (SceneNode* n = island.Get())
        for (MeshRenderer* mesh : n->GetComponentsInChildren<MeshRenderer>(true))
            if (const Material* material = mesh->ActiveMaterial())
                tinted_.push_back({Handle<NodeBehaviour>(mesh), material->GetColor("_Color"), dim});
    if (SceneNode* n = plate.Get()) {
        for (Image* image : n->GetComponentsInChildren<Image>(true))
            if (!OnTheLock(image->Node())) tinted_.push_back({Handle<NodeBehaviour>(image), image->color, plateDim});
        for (Text* text : n->GetComponentsInChildren<Text>(true))
            if (!OnTheLock(text->Node())) tinted_.push_back({Handle<NodeBehaviour>(text), text->color, plateDim});
    }
    // Territories take their first state before any other behaviour starts.
    ShowState(territory);
    territory->OnStateChange.Add(Callback<TerritoryStateMachine*>(this, &LockedIslandLook::ShowState));
}

// Climbs from the node itself to the root, so the lock's own widgets and those below it keep their
// full colour. With no lock icon set, nothing matches.
bool LockedIslandLook::OnTheLock(const SceneNode* node) const {
    for (const SceneNode* n = node; n; n = n->Parent())
        if (n == lockIcon.Get()) return true;
    return false;
}

void LockedIslandLook::ShowState(TerritoryStateMachine* territory) {
    const bool locked = territory->IsNoDiscover();
    if (SceneNode* lock = lockIcon.Get()) lock->SetActive(locked);
    if (brightening_.IsRunning()) StopRoutine(brightening_);
    // An island that was never darkened gets no fade. A state change halfway through a fade starts
    // a new one from the darkness reached so far.
    if (locked) Darken(1);
    else if (ShownLocked()) brightening_ = StartRoutine(Brighten());
}

void LockedIslandLook::Darken(float amount) {
    darkness_ = amount;
    for (const Tinted& t : tinted_) {
        // With dim 0.5, amount 1 gives shade 0.5 and amount 0.5 gives 0.75; amount 0 gives 1, the
        // stored colour. Alpha is left alone.
        const float shade = 1 - amount * (1 - t.dim);
        const Rgba c = t.color * Rgba{shade, shade, shade, 1};
        if (auto* mesh = dynamic_cast<MeshRenderer*>(t.widget.Get())) mesh->GetMaterial()->SetColor("_Color", c);
        else if (auto* image = dynamic_cast<Image*>(t.widget.Get())) image->color = c;
        else if (auto* text = dynamic_cast<Text*>(t.widget.Get())) text->color = c;
    }
}

TimedRoutine LockedIslandLook::Brighten() {
    const float from = darkness_;
    // Starting from 1 with brightenFor 0.6, the darkness at t = 0.3 is 0.5.
    const Animation brighten = [this, from](float t) { Darken(from * (1 - t / brightenFor)); };
    co_await Animate{brightenFor, &brighten};
    // Ends on exactly zero, so ShownLocked turns false and later state changes start no fade.
    Darken(0);
}

}  // namespace dm
