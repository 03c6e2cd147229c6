/*
 * Copies the positions of two nodes into a two-point line each frame, using the LineRenderer found
 * at start.
 */
#include "fight/LaserBeam.h"

namespace dm {

void LaserBeam::Describe(TypeBuilder<LaserBeam>& t) { t.Field("from", &LaserBeam::from).Field("to", &LaserBeam::to); }

void LaserBeam::OnStart() { line = Handle<LineRenderer>(GetComponent<LineRenderer>()); }

// With the renderer or an end absent, OnUpdate has nothing to write, so that counts as settled.
bool LaserBeam::Settled() {
    LineRenderer* l = line.Get();
    return !l || !from || !to ||
           (l->useWorldSpace && l->PositionCount() == 2 && l->GetPosition(0) == from->Position() &&
            l->GetPosition(1) == to->Position());
}

void LaserBeam::OnUpdate() {
    LineRenderer* l = line.Get();
    if (!l || !from || !to) return;
    l->useWorldSpace = true;
    l->SetPositionCount(2);
    l->SetPosition(0, from->Position());
    l->SetPosition(1, to->Position());
}

}  // namespace dm
