#include "fight/LaserBeam.h"

namespace dm {

void LaserBeam::Describe(TypeBuilder<LaserBeam>& t) { t.Field("from", &LaserBeam::from).Field("to", &LaserBeam::to); }

void LaserBeam::OnStart() { line = Handle<LineRenderer>(GetComponent<LineRenderer>()); }

void LaserBeam::OnLateUpdate() {
    LineRenderer* l = line.Get();
    if (!l || !from || !to) return;
    l->useWorldSpace = true;
    l->SetPositionCount(2);
    l->SetPosition(0, from->Position());
    l->SetPosition(1, to->Position());
}

}  // namespace dm
