/*
 * Carries a fight result from the moment it happens to the moment the HUD shows it. PlayFeedback
 * sets the text and its target side, then either starts the timed routine or, when the fight is
 * already over, lands at once. The routine plays the strike's effect, waits, flies to a life label
 * and calls Land, which updates the bars and destroys the node. Enabled texts share one list,
 * which MakeRoom reads to avoid overlaps and LandAll reads to end them all early.
 */
#include "fight/TextFeedback.h"

#include <algorithm>
#include <vector>

#include "core/Easing.h"
#include "fx/Motion.h"
#include "fight/CurrentFight.h"
#include "fight/HUD.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace dm {
namespace {
// The texts on screen: a new one looks for room among them, often, so they are listed rather
// than searched for in the world.
std::vector<TextFeedback*>& Shown() {
    // The list holds plain pointers and owns nothing: OnEnable adds a text and OnDisable must take
    // it out, or later readers would follow a dead pointer.
    static std::vector<TextFeedback*> shown;
    return shown;
}
}  // namespace

void TextFeedback::OnEnable() { Shown().push_back(this); }

void TextFeedback::OnDisable() { std::erase(Shown(), this); }

void TextFeedback::PlayFeedback(const std::string& contain, const KindMeaning& kind, bool IsPlayerCard) {
    fontSize = static_cast<float>(_startSize);
    text = kind.Sign() + contain;
    alignment = TextAlignment::MiddleCenter;
    color = kind.Colour();
    sortingOrder = 1;  // over the HUD it flies to, never under a life bar
    // Comes after the font size is set, since the spacing is computed from it.
    MakeRoom();
    // The side that acted goes in and the side whose life label the number flies to comes out.
    // PlayStrike and Land both depend on this and on strike_, so the two are set before either can
    // run.
    goToEnnemy_ = kind.TextGoesTo(IsPlayerCard ? FightSide::Player : FightSide::Enemy) == FightSide::Enemy;
    strike_ = kind.strike;
    // The blow that ends the fight comes with its end screen: it lands under it at once.
    if (CurrentFight::State().Over()) {
        PlayStrike();
        Land();
    } else {
        StartRoutine(textAnimation());
    }
}

void TextFeedback::LandAll() {
    const std::vector<TextFeedback*> shown = Shown();  // a node destroyed may leave the list
    for (TextFeedback* feedback : shown) {
        // The routine is stopped first so that it cannot go on moving a text that has landed. Land
        // itself ignores a second call.
        feedback->StopAllRoutines();
        feedback->Land();
    }
}

void TextFeedback::PlayStrike() {
    if (!strike_) return;
    if (HUD* hud = HUD::Instance()) {
        if (goToEnnemy_) hud->PlayFxAttackPlayer();
        else hud->PlayFxAttackEnnemy();
    }
}

void TextFeedback::MarkWith(Sprite* picture) {
    // A text that landed inside PlayFeedback is already on its way out, so it gets no picture.
    if (!picture || landed_) return;
    const float line = fontSize * kLineHeightPerFontSize;
    // Half the text's width, estimated from its length. For "-6" it is 0.56 of a line, so the
    // holder's centre goes 1.06 lines to the left and a picture one line wide ends where the text
    // begins.
    const float halfText = 0.28f * line * static_cast<float>(text.size());  // a glyph: about 0.56 of a line wide
    SceneNode* holder = World::Get().CreateNode("move", Node());
    holder->SetLocalPosition({-(halfText + 0.5f * line), 0, 0});
    auto* canvas = holder->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->worldSize = {64, 64};
    // Makes the 64 pixels of the canvas span exactly one line of text, whatever the font size.
    canvas->pixelsPerUnit = 64 / line;
    canvas->sortingOrder = sortingOrder;
    SceneNode* art = World::Get().CreateNode("picture", holder);
    auto* area = art->AddComponent<RectTransform>();
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    auto* image = art->AddComponent<Image>();
    image->sprite = picture;
    image->raycastTarget = false;
    image->preserveAspect = true;
}

void TextFeedback::MakeRoom() {
    const float step = fontSize * kLineHeightPerFontSize * 1.1f;
    std::vector<Vec3> taken;
    // Texts already flying or about to be destroyed do not count, as their place is free or soon
    // will be.
    for (TextFeedback* other : Shown())
        if (other != this && other->waiting_ && !other->IsPendingDestroy() && !other->Node()->IsPendingDestroy())
            taken.push_back(other->Node()->Position());
    Vec3 at = Node()->Position();
    // A place is taken when a waiting text is nearer than half a step. With texts waiting at 0 and
    // 1.1 lines, a new one starting at 0 moves to 1.1, then to 2.2, and stays there.
    auto occupied = [&] {
        return std::any_of(taken.begin(), taken.end(), [&](const Vec3& p) { return glm::distance(p, at) < step * 0.5f; });
    };
    while (occupied()) at.y += step;
    Node()->SetPosition(at);
}

TimedRoutine TextFeedback::textAnimation() {
    PlayStrike();
    // With the default times a strike takes 1 + 0.5 s to land and other texts 0.5 + 0.5 s.
    co_await Seconds{strike_ ? _animWaitTime : _animWaitTime * 0.5f};

    // From here on a new text may start in the place this one leaves.
    waiting_ = false;
    Vec3 start = Node()->Position();
    // Without a HUD or a label the text has nowhere to go and shrinks on the spot.
    Vec3 end = start;
    if (HUD* hud = HUD::Instance()) {
        if (Text* label = goToEnnemy_ ? hud->EnnemyTextLife() : hud->PlayerTextLife()) end = label->Node()->Position();
    }
    // Animate receives the address of this function, so it has to be a named local that lives in
    // the routine until the wait is over.
    const Animation fly = [this, start, end](float time) {
        if (Motion::Reduced()) return;  // shown still where it waited, for as long
        float p = time / _animDuration;
        Node()->SetPosition(start + (end - start) * p);
        // The ease runs backwards, from 1 at the start to 0 at the end, so the number stays near
        // full size for much of the flight and collapses close to the label.
        Node()->SetLocalScale(Vec3{1, 1, 1} * MathTools::Easing::EaseOutExpo(1 - p));
    };
    co_await Animate{_animDuration, &fly};
    Land();
}

void TextFeedback::Land() {
    // The routine, LandAll and PlayFeedback can all get here; the flag keeps the HUD effects from
    // playing twice.
    if (landed_) return;
    landed_ = true;
    waiting_ = false;
    if (HUD* hud = HUD::Instance()) {
        hud->UpdateLifeBars(1.0f);
        if (strike_) {
            if (goToEnnemy_) hud->ShakeEnnemyLifeBar();
            else hud->ShakePlayerLifeBar();
        } else if (goToEnnemy_) {
            hud->PlayFxHealEnnemy();
        } else {
            hud->PlayFxHealPlayer();
        }
    }
    World::Destroy(Node());
}

}  // namespace dm
