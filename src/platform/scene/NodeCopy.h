#pragma once
// Copies the nodes of a dormant scene (World::BuildDormant) into the world: a node for each
// node, a behaviour of the same type for each behaviour, with the same authored fields;
// references between the copied nodes and behaviours point at their copies, references out of
// them stay. The copies are made in the order a build makes them, so the result is what
// building the dormant scene's file again would give, without reading the file.
//
// A copy that goes with its scene (a scene replaced, the world reset) is kept, its objects
// destroyed but not freed: the next copy of the same dormant scene sets them back in place, in
// the same order and under the same identifiers, each node with every field a new one has and
// each behaviour with its state just after the first copy (or made anew by its class), and runs
// every lifecycle step again; so a scene loaded once more, or a template instantiated once more
// in it (the fight's cards), costs no allocation and no freeing of its objects, and is what a
// first copy would be.
#include <memory>
#include <vector>

#include "platform/scene/SceneNode.h"

namespace dm {

class Scene;

// Copies the roots of `dormant` under `parent`, or as roots of `scene`; returns the copies of
// the roots. Run it inside a build (World::BeginBuild/EndBuild): the copies' behaviours are
// created when the build ends.
std::vector<SceneNode*> CopyNodes(const Scene& dormant, SceneNode* parent, Scene* scene);

// While one lives, the copies made (a scene loaded, the templates its behaviours instantiate
// as they are created) are kept when they go.
class KeepCopiesMade {
public:
    KeepCopiesMade();
    ~KeepCopiesMade();
    KeepCopiesMade(const KeepCopiesMade&) = delete;
    KeepCopiesMade& operator=(const KeepCopiesMade&) = delete;
};

// Copies of one dormant scene kept at once: enough for a fight's cards and bars. Those past it
// are freed as they go.
constexpr std::size_t kMaxKeptCopies = 64;

// Play destroys `node` or one of its behaviours, or moves it: the copy it belongs to, if any, is
// looked over before it is set back.
void NoteCopyChanged(const SceneNode& node);
// Takes the copies out of `roots`, the destroyed roots of a scene that goes, for later copies
// of their dormant scenes; what is no copy stays, for the caller to free.
void KeepCopies(std::vector<std::unique_ptr<SceneNode>>& roots);
// Copies set back since the program started (a scene or a template copied again in place).
long CopiesSetBack();
// Frees every kept copy: before what their behaviours were made with goes (an audio device).
void ForgetKeptCopies();

// The world says which scenes are dormant (World::BuildDormant) and a scene that goes says so:
// kept copies name their dormant scene, and go with it.
void NoteDormantScene(const Scene& scene);
void ForgetDormantScene(const Scene& scene);

}  // namespace dm
