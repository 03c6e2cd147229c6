#pragma once
// The loaded scenes and every node and behaviour in them: creation, activation, destruction at
// the end of the frame, lookup, and the lifecycle steps the frame loop runs.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/CallList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneNode.h"

namespace dm {

class NodeTemplate;

class World {
public:
    // Inline: asked on every step of every frame.
    static World& Get() {
        static World w;
        return w;
    }

    // The scene that new root nodes join.
    Scene& ActiveScene();
    // Every loaded scene, the scene of nodes that survive loads included (last).
    std::vector<Scene*> LoadedScenes();
    Scene& SurvivorScene() { return *survivors_; }

    SceneNode* CreateNode(const std::string& name, SceneNode* parent = nullptr, Scene* scene = nullptr);
    // Builds a template's nodes under `parent` (or at the root of the active scene).
    SceneNode* Instantiate(const NodeTemplate& tmpl, SceneNode* parent = nullptr);
    SceneNode* Instantiate(const NodeTemplate& tmpl, const Vec3& position, const Quat& rotation,
                           SceneNode* parent = nullptr);

    // Destroys a node (with its subtree) or a behaviour at the end of the frame.
    static void Destroy(Object* object);
    void DontDestroyOnLoad(SceneNode* node);
    bool SurvivesLoads(const SceneNode* node) const;

    // --- Lookup, active nodes only unless asked.
    SceneNode* FindNode(const std::string& name) const;
    SceneNode* FindWithTag(const std::string& tag) const;
    std::vector<SceneNode*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class F>
    void VisitNodes(F&& f, bool includeInactive = true) const;

    // --- Building scenes (scene loading; tests build in code the same way).
    // Destroys every loaded scene but the survivors and makes `scene` the active one.
    void ReplaceScenes(std::unique_ptr<Scene> scene);
    // While building a scene or template, new behaviours wait; the end of the build creates and
    // enables them all in execution order.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }
    // Builds nodes that stay out of the frame loop, in a scene of their own that no search or
    // frame sees: their behaviours are never created or enabled. Copies of them (NodeCopy.h)
    // are what building the same file again would make.
    std::unique_ptr<Scene> BuildDormant(const std::string& name, const std::function<void(Scene&)>& build);
    // Grows whenever a node or behaviour is made, destroyed, switched on or off, moved in the
    // tree, or a node is tagged anew: what is remembered from the world stays true while it
    // stands still.
    long Version() const { return version_; }
    // Removes everything (Engine::Reset).
    void Reset();

    // Stops the program, naming the fault, when an invariant does not hold: every node is held
    // once, by the parent and scene it knows; every behaviour is on the node it knows and in the
    // frame loop's list once, and nothing freed is; a live behaviour has been created and is
    // enabled on an active node (until its destruction); no behaviour waits for an ended build.
    // The frame loop runs it after every phase when validation is on (debug builds, and the
    // tests).
    void Validate() const;
    bool Validating() const { return validating_; }
    void SetValidating(bool on) { validating_ = on; }
    // Whether a node may gain children or behaviours, or move: not once its destruction is
    // under way (its last steps are running, or have run and it waits to be freed).
    bool CanChange(const SceneNode* node) const;

private:
    // The frame loop runs the phases; nodes and behaviours report their changes.
    friend class Engine;
    friend class SceneNode;
    friend class NodeBehaviour;
    friend class NodeCopier;

    World();

    // Puts a new node under `parent`, or at the root of `scene` (of the active scene without one).
    SceneNode* AddNode(std::unique_ptr<SceneNode> node, SceneNode* parent, Scene* scene);

    void RunFirstFrames();
    void RunUpdates();
    void RunLateUpdates();
    void RunGui();
    void FlushDestroys();
    // Whether a behaviour gets its first frame in this frame's RunFirstFrames.
    bool FirstFramesDue() const;
    // Whether the behaviour phases of a frame without input have work: a first frame, creation
    // or destruction is due, or a live behaviour with a per-frame step processes every frame.
    // Kept by counts, so asking costs the same in any scene.
    bool FrameStepsDue() const;
    // Live behaviours with a per-frame step that process on a pointer hit. The engine says
    // whether the frame has input, and gives the test of a hit, asked as each one's turn comes.
    int PointerProcessors() const { return processors_[kOnPointerHit]; }
    // Live behaviours with an update step that process with the frames that run: they need the
    // frame after one that ran, as their update comes before the frame's routines.
    int FrameFollowers() const { return processors_[kWithFrames]; }
    // Changes whenever a behaviour's processing changes.
    long ProcessingVersion() const { return processingVersion_; }
    void SetFrameInput(bool input) { frameInput_ = input; }
    void SetPointerHitTest(bool (*hit)()) { pointerHitTest_ = hit; }

    void OnAttached(NodeBehaviour* b);
    void OnActivated(SceneNode& node);
    void OnDeactivated(SceneNode& node);
    void OnBehaviourEnabled(NodeBehaviour* b, bool enabled);
    void OnProcessingChanged(NodeBehaviour* b, NodeBehaviour::Processing processing);
    // Marks every remembered type search stale: called whenever a behaviour is attached,
    // destroyed, enabled or disabled, or a node is activated, deactivated, moved, reordered or
    // tagged.
    void Touch() { ++version_; }
    // Execution order of the class first, then creation order.
    static bool RunsBefore(const NodeBehaviour* a, const NodeBehaviour* b);
    // Lifecycle steps: OnCreate once, then MakeLive (OnEnable on an active node while enabled);
    // MakeDormant undoes MakeLive (OnDisable); destruction retires (below). A live behaviour is
    // in the call list of each step its class overrides, and in starting_ until its first frame.
    void Awaken(NodeBehaviour* b);
    void MakeLive(NodeBehaviour* b);
    void MakeDormant(NodeBehaviour* b);
    void MarkForDestroy(SceneNode& node);
    // Destruction runs in two passes, so destroying n nodes costs O(n): Retire runs the steps
    // (OnDisable, OnDestroy, routines stopped) and takes the objects out of the live registry
    // but leaves them in place; the sweeps then drop them from the behaviour list and free
    // them, each list they sat in compacted once.
    void Retire(SceneNode& node);
    // Behaviours a step gathers before it runs theirs, in one buffer shared with the steps nested
    // in it (an OnEnable that activates another node gathers past them and leaves before they
    // are read on), so gathering allocates only while the buffer grows. Read by position: a
    // nested step may move the buffer.
    class Gathered {
    public:
        template <class Gather>
        Gathered(std::vector<NodeBehaviour*>& buffer, Gather gather) : buffer_(buffer), from_(buffer.size()) {
            gather(buffer_);
            to_ = buffer_.size();
        }
        ~Gathered() { buffer_.resize(from_); }
        Gathered(const Gathered&) = delete;
        std::size_t Size() const { return to_ - from_; }
        NodeBehaviour* operator[](std::size_t i) const { return buffer_[from_ + i]; }

    private:
        std::vector<NodeBehaviour*>& buffer_;
        std::size_t from_, to_;
    };
    void Retire(const Gathered& list);
    // Retires every root of `roots`, the last first, and those the destruction steps add.
    void RetireRoots(std::vector<std::unique_ptr<SceneNode>>& roots);
    void SweepNodes();  // the nodes retired by FlushDestroys
    // Runs one step on a call list's behaviours that have started and are live.
    void RunStep(CallList& list, void (NodeBehaviour::*step)());
    // Puts a live behaviour in the per-frame call lists, by what it overrides and when it
    // processes, or takes it out.
    void ListSteps(NodeBehaviour& b, bool listed);
    // Type searches run every frame (renderers, the event system): each is remembered until the
    // world changes.
    struct TypeSearch {
        long version = -1;
        std::vector<NodeBehaviour*> found;
    };
    template <class T>
    const std::vector<NodeBehaviour*>& Search(bool includeInactive) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    CallList starting_, updates_, lateUpdates_, guis_;
    std::vector<NodeBehaviour*> pendingCreate_;
    std::vector<NodeBehaviour*> gathered_;  // the buffer of Gathered
    std::vector<ObjectId> destroyQueue_;
    std::vector<SceneNode*> retiredNodes_;                      // to leave their parent's list
    std::vector<std::unique_ptr<NodeBehaviour>> retiredBehaviours_;  // taken off their node
    long nextSequence_ = 1;
    int buildDepth_ = 0;
    long version_ = 0;
    // Live behaviours with a per-frame step, by when they process (ListSteps); those that
    // process on input only are not counted, as a frame with input always runs.
    enum Counted { kNotCounted = -1, kEveryFrame, kOnPointerHit, kWithFrames, kCounted };
    static Counted CountOf(const NodeBehaviour& b);
    std::array<int, kCounted> processors_{};
    long processingVersion_ = 0;
    bool frameInput_ = false;
    bool (*pointerHitTest_)() = nullptr;
#ifdef NDEBUG
    bool validating_ = false;
#else
    bool validating_ = true;
#endif
    mutable std::map<std::pair<std::type_index, bool>, TypeSearch> searches_;
};

template <class F>
void World::VisitNodes(F&& f, bool includeInactive) const {
    auto visit = [&](const Scene& s) {
        for (std::size_t i = 0; i < s.RootCount(); ++i) s.Root(i)->Visit(f, includeInactive);
    };
    for (auto& s : scenes_) visit(*s);
    visit(*survivors_);
}

template <class T>
const std::vector<NodeBehaviour*>& World::Search(bool includeInactive) const {
    TypeSearch& search = searches_[{std::type_index(typeid(T)), includeInactive}];
    if (search.version == version_) return search.found;
    search.version = version_;
    search.found.clear();
    VisitNodes(
        [&](SceneNode& n) {
            if (n.IsPendingDestroy()) return;
            for (auto& c : n.Components())
                // A behaviour destroyed on its own is gone from searches at once, as its node would be.
                if (!c->IsPendingDestroy() && ObjectCast<T>(c.get()) && (includeInactive || c->IsActiveAndEnabled()))
                    search.found.push_back(c.get());
        },
        includeInactive);
    return search.found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    const auto& found = Search<T>(includeInactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (NodeBehaviour* b : Search<T>(includeInactive)) out.push_back(static_cast<T*>(b));
    return out;
}

}  // namespace dm
