#pragma once
// Whether moving a node can change what the pointer meets: a widget that catches the pointer, a
// collider, or a camera (which moves everything it shows) on it or below it, active and
// enabled. What moves nothing the pointer meets only shows, so a headless run may leave its
// motion for the next frame that runs (NodeBehaviour::Processing::kWithFrames).
namespace dm {

class SceneNode;

bool PointerMayMeet(SceneNode& node);

}  // namespace dm
