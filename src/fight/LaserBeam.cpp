/*
 * Each late update sets a two-point world-space line from one node to the other, and skips the
 * work while neither the ends nor the line have changed since the last time.
 */
#include "fight/LaserBeam.h"

namespace dm {

void LaserBeam::Describe(TypeBuilder<LaserBeam>& t) { t.Field("from", &LaserBeam::from).Field("to", &LaserBeam::to); }

void LaserBeam::OnStart() { line = Handle<LineRenderer>(GetComponent<LineRenderer>()); }

void LaserBeam::OnLateUpdate() {
    LineRenderer* l = line.Get();
    SceneNode* a = from.Get();
    SceneNode* b = to.Get();
    if (!l || !a || !b) return;
    const std::uint64_t aStamp = a->WorldStamp(), bStamp = b->WorldStamp();
    // The line itself is compared as well as the ends, so a change made to its points, count or
    // space from elsewhere is put right on the next update.
    if (const Stretched* s = stretched_ ? &*stretched_ : nullptr;
        s && s->fromId == from.Id() && s->toId == to.Id() && s->fromStamp == aStamp && s->toStamp == bStamp && l->useWorldSpace && l->PositionCount() == 2 &&
        l->GetPosition(0) == s->fromAt && l->GetPosition(1) == s->toAt)
        return;
    stretched_ = Stretched{from.Id(), to.Id(), aStamp, bStamp, a->Position(), b->Position()};
    l->useWorldSpace = true;
    l->SetPositionCount(2);
    l->SetPosition(0, stretched_->fromAt);
    l->SetPosition(1, stretched_->toAt);
}

}  // namespace dm
