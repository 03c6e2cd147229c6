/*
 * Builds the line that tells a player which islands open a locked one, and runs the short routine
 * that shakes the island and later hides that line. Show fills in and raises the line, then hands
 * the island to Hint, which does the timed part. A single routine handle is kept, so a second tap
 * ends the wait begun by the first.
 */
#include "map/LockedIslandHint.h"

#include <cmath>

#include "map/GameManager.h"
#include "map/TerritoryStateMachine.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void LockedIslandHint::Describe(TypeBuilder<LockedIslandHint>& t) {
    t.Field("line", &LockedIslandHint::line)
        .Field("text", &LockedIslandHint::text)
        .Field("shownFor", &LockedIslandHint::shownFor, 0.1f, 30.0f)
        .Field("shakeFor", &LockedIslandHint::shakeFor, 0.0f, 5.0f)
        .Field("shakeDegrees", &LockedIslandHint::shakeDegrees, 0.0f, 45.0f);
}

// Searches backwards: a territory is named when its own _nextTerritories holds the locked one.
// With no manager or no such territory, the general sentence is used.
std::string LockedIslandHint::LineFor(const TerritoryStateMachine& locked) {
    std::string names;
    if (GameManager::HasInstance())
        for (TerritoryStateMachine* t : GameManager::Instance()->Territories())
            for (auto& next : t->_nextTerritories)
                if (next.Get() == &locked) names += (names.empty() ? "" : " or ") + t->Node()->Name();
    return names.empty() ? "This island is still closed" : "Win " + names + " to open this island";
}

void LockedIslandHint::Show(TerritoryStateMachine* locked) {
    if (!locked) return;
    if (Text* t = text.Get()) t->text = LineFor(*locked);
    if (SceneNode* l = line.Get()) l->SetActive(true);
    // Without this stop, the earlier routine would hide the line too soon for the new tap.
    if (_running.IsRunning()) StopRoutine(_running);
    SceneNode* island = locked->Node()->Find("Island");
    _running = StartRoutine(Hint(Handle<SceneNode>(island ? island : locked->Node())));
}

TimedRoutine LockedIslandHint::Hint(Handle<SceneNode> island) {
    const Quat rest = island ? island->LocalRotation() : Quat{1, 0, 0, 0};
    const Animation shake = [this, island, rest](float t) {
        // The swing fades linearly: with 4 degrees over 0.4 s, at t = 0.1 it is 4 * 0.75 * sin(4),
        // about -2.3 degrees.
        const float angle = shakeDegrees * (1 - t / shakeFor) * std::sin(t * 40.0f);
        if (island) island->SetLocalRotation(rest * glm::angleAxis(glm::radians(angle), Vec3{0, 0, 1}));
    };
    if (island) co_await Animate{shakeFor, &shake};
    if (island) island->SetLocalRotation(rest);
    // The shake counts towards the showing time: 2.5 - 0.4 leaves 2.1 s.
    co_await Seconds{std::max(0.0f, shownFor - shakeFor)};
    if (SceneNode* l = line.Get()) l->SetActive(false);
}

}  // namespace dm
