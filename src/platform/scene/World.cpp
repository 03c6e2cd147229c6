/*
 * Carries nodes and behaviours through their lives, from being placed in a scene to being freed. A
 * behaviour is attached, created, made live and put on the call lists, then gets its first frame
 * before its updates. During a build, waking is put off: behaviours wait in pendingCreate_ until
 * the outermost EndBuild. Destroy marks and queues; FlushDestroys later runs the destruction steps
 * and then frees what they retired. Behaviour code called from here may change the world, so the
 * walks use gathered lists, indices and identifiers, and look at the state again before each call.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/scene/detail/AddressSet.h"
#include "platform/scene/detail/RoutineScheduler.h"
#include "platform/assets/SceneFile.h"
#include "platform/scene/NodeCopy.h"

namespace dm {
namespace {
// Whether an object's destruction steps have run (it is freed at the end of the pass).
bool Retired(const Object* o) { return !Object::IsLive(o->GetInstanceID()); }
}  // namespace

// The survivors' scene is held apart from scenes_, so ReplaceScenes can clear that list without
// touching the nodes kept across loads.
World::World() : survivors_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

// The first loaded scene. With none loaded it makes one, so a node can be created before any load.
Scene& World::ActiveScene() {
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled"));
    return *scenes_.front();
}

// The survivors' scene comes last and is there even when nothing is loaded; unlike ActiveScene,
// this makes no scene.
std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(survivors_.get());
    return out;
}

SceneNode* World::CreateNode(const std::string& name, SceneNode* parent, Scene* scene) {
    return AddNode(std::make_unique<SceneNode>(name), parent, scene);
}

// Under a parent the node takes the parent's scene and the `scene` argument is ignored; without
// one it becomes a root of `scene`, or of the active scene when that is null.
SceneNode* World::AddNode(std::unique_ptr<SceneNode> node, SceneNode* parent, Scene* scene) {
    DM_ASSERT(CanChange(parent), "a node cannot be added under a node whose destruction is under way");
    Touch();
    // Taken before the move below empties `node`.
    SceneNode* raw = node.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(node));
        parent->ShapeChanged();
    } else {
        Scene& s = scene ? *scene : ActiveScene();
        raw->scene_ = &s;
        s.roots_.push_back(std::move(node));
    }
    return raw;
}

// Null or an object already marked is ignored, so destroying a child after its parent queues
// nothing more: the parent's entry covers it. The queue holds identifiers, not pointers, because
// the object may be freed before the flush, for instance by ReplaceScenes.
void World::Destroy(Object* object) {
    if (!object || object->IsPendingDestroy()) return;
    World& w = Get();
    w.Touch();
    if (auto* node = dynamic_cast<SceneNode*>(object)) {
        w.MarkForDestroy(*node);
    } else {
        object->pendingDestroy_ = true;
    }
    w.destroyQueue_.push_back(object->GetInstanceID());
}

// Marks the whole subtree, switched-off nodes included. Marked behaviours stay live until the
// flush, but RunFirstFrames and RunStep skip them from now on.
void World::MarkForDestroy(SceneNode& node) {
    node.Visit([](SceneNode& n) {
        n.pendingDestroy_ = true;
        for (auto& c : n.components_) c->pendingDestroy_ = true;
    });
}

void World::DontDestroyOnLoad(SceneNode* node) {
    if (!node) return;
    if (node->parent_) {
        Log::Warning("Only root nodes survive scene loads: \"" + node->Name() + "\" is not a root");
        return;
    }
    if (node->scene_ == survivors_.get()) return;
    NoteCopyChanged(*node);
    auto& roots = node->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [node](auto& p) { return p.get() == node; });
    if (it == roots.end()) return;
    // Ownership is taken out of the slot before the slot is erased; erasing it first would free
    // the node.
    std::unique_ptr<SceneNode> owned = std::move(*it);
    roots.erase(it);
    // Each node stores its own scene pointer, so the whole subtree has to be told. Its behaviours
    // stay live and get no calls from the move.
    owned->Visit([this](SceneNode& n) { n.scene_ = survivors_.get(); });
    survivors_->roots_.push_back(std::move(owned));
    Touch();
}

bool World::SurvivesLoads(const SceneNode* node) const { return node && node->scene_ == survivors_.get(); }

// The callback cannot stop the visit, so `!found` keeps the first match while the rest go by.
SceneNode* World::FindNode(const std::string& name) const {
    SceneNode* found = nullptr;
    VisitNodes(
        [&](SceneNode& n) {
            if (!found && !n.IsPendingDestroy() && n.Name() == name) found = &n;
        },
        false);
    return found;
}

SceneNode* World::FindWithTag(const std::string& tag) const {
    SceneNode* found = nullptr;
    VisitNodes(
        [&](SceneNode& n) {
            if (!found && !n.IsPendingDestroy() && n.Tag() == tag) found = &n;
        },
        false);
    return found;
}

std::vector<SceneNode*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneNode*> out;
    VisitNodes(
        [&](SceneNode& n) {
            if (!n.IsPendingDestroy() && n.Tag() == tag) out.push_back(&n);
        },
        false);
    return out;
}

// Lower execution order first, then the order of attachment. With order 0 for sequences 5 and 9
// and order -10 for sequence 12, they run as 12, 5, 9. Sequences are handed out once each, so two
// different behaviours do not tie.
bool World::RunsBefore(const NodeBehaviour* a, const NodeBehaviour* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
}

// The sequence is given in every case. The behaviour then waits for the end of a build, wakes at
// once on an active node, or stays uncreated until OnActivated reaches it.
void World::OnAttached(NodeBehaviour* b) {
    Touch();
    b->sequence_ = nextSequence_++;
    if (Building()) pendingCreate_.push_back(b);
    else if (b->node_->ActiveInHierarchy()) Awaken(b);
}

// A disabled behaviour on an active node still gets OnCreate here; MakeLive then holds back
// OnEnable.
void World::Awaken(NodeBehaviour* b) {
    if (b->IsPendingDestroy()) return;
    if (!b->created_) {
        // Set before the call, so that an OnCreate which switches its own node off and on does not
        // create it a second time.
        b->created_ = true;
        b->OnCreate();
    }
    // MakeLive tests everything afresh, since OnCreate may have disabled or destroyed the
    // behaviour.
    MakeLive(b);
}

// Flag and lists are complete before OnEnable runs. If OnEnable disables its own behaviour,
// MakeDormant finds it live, takes it off the same lists and calls OnDisable.
void World::MakeLive(NodeBehaviour* b) {
    if (b->live_ || !b->enabled_ || b->IsPendingDestroy() || !b->node_->ActiveInHierarchy()) return;
    b->live_ = true;
    // A behaviour enabled again after its first frame is not queued for another OnStart.
    if (!b->started_) starting_.Add(*b);
    ListSteps(*b, true);
    b->OnEnable();
}

// Adding and removing must see the same processing_ value, as it decides which lists and which
// count are touched. A behaviour that is off is on none of them.
void World::ListSteps(NodeBehaviour& b, bool listed) {
    using Processing = NodeBehaviour::Processing;
    if (b.processing_ == Processing::kOff) return;
    auto change = [&b, listed](CallList& list) { listed ? list.Add(b) : list.Remove(b); };
    if (b.Overrides(NodeBehaviour::kUpdate)) change(updates_);
    if (b.Overrides(NodeBehaviour::kLateUpdate)) change(lateUpdates_);
    if (b.Overrides(NodeBehaviour::kGui)) change(guis_);
    if (const Counted count = CountOf(b); count != kNotCounted) processors_[count] += listed ? 1 : -1;
}

// Tells under which count a behaviour falls, if any. Under kWithFrames, one that overrides
// OnUpdate is counted, while one with just OnLateUpdate is not; kOnInput is not counted at all.
World::Counted World::CountOf(const NodeBehaviour& b) {
    using Processing = NodeBehaviour::Processing;
    if (!b.Overrides(NodeBehaviour::kFrameSteps)) return kNotCounted;
    switch (b.processing_) {
        case Processing::kEveryFrame: return kEveryFrame;
        case Processing::kOnPointerHit: return kOnPointerHit;
        // Its late update and GUI step come after the frame's routines and see what they did
        // on the frame itself: only an update needs the frame after.
        case Processing::kWithFrames: return b.Overrides(NodeBehaviour::kUpdate) ? kWithFrames : kNotCounted;
        case Processing::kOff:
        case Processing::kOnInput: break;
    }
    return kNotCounted;
}

// Taken off under the old mode and listed under the new one; changing the field first would remove
// it from the wrong count. Neither step looks at live_, so this is for live behaviours: Validate
// rejects others on the lists.
void World::OnProcessingChanged(NodeBehaviour* b, NodeBehaviour::Processing processing) {
    ListSteps(*b, false);
    b->processing_ = processing;
    ListSteps(*b, true);
    ++processingVersion_;
}

// Undoes MakeLive. OnDisable runs just for a behaviour that was live, so it pairs with OnEnable,
// and clearing live_ first makes a nested call do nothing.
void World::MakeDormant(NodeBehaviour* b) {
    if (!b->live_) return;
    b->live_ = false;
    if (!b->started_) starting_.Remove(*b);
    ListSteps(*b, false);
    b->OnDisable();
}

// The subtree is gathered before anything wakes, because OnCreate and OnEnable may add or remove
// nodes. Activity is tested again for each behaviour, as an earlier one may have switched its node
// off.
void World::OnActivated(SceneNode& node) {
    const Gathered list(gathered_, [&](std::vector<NodeBehaviour*>& out) {
        node.Visit([&](SceneNode& n) {
            for (auto& c : n.components_) out.push_back(c.get());
        }, false);
    });
    for (std::size_t i = 0; i < list.Size(); ++i) {
        NodeBehaviour* b = list[i];
        // Behaviours of a build in progress wait for its end.
        if (Building() && std::find(pendingCreate_.begin(), pendingCreate_.end(), b) != pendingCreate_.end()) continue;
        if (Object::IsLive(b->GetInstanceID()) && b->node_->ActiveInHierarchy()) Awaken(b);
    }
}

// Routines stop before OnDisable here, whereas Retire stops them after OnDestroy.
void World::OnDeactivated(SceneNode& node) {
    const Gathered list(gathered_, [&](std::vector<NodeBehaviour*>& out) {
        // The node itself is inactive now; its subtree was active through it.
        auto collect = [&](SceneNode& n) {
            for (auto& c : n.components_) out.push_back(c.get());
        };
        collect(node);
        for (auto& child : node.children_) child->Visit(collect, false);
    });
    for (std::size_t i = 0; i < list.Size(); ++i) {
        NodeBehaviour* b = list[i];
        if (!Object::IsLive(b->GetInstanceID())) continue;
        if (b->scheduled_) RoutineScheduler::Get().StopAllOf(*b);
        MakeDormant(b);
    }
}

// Enabling during a build wakes nothing; a behaviour waiting in pendingCreate_ is woken by
// EndBuild. Disabling one that is not yet live has no effect in MakeDormant.
void World::OnBehaviourEnabled(NodeBehaviour* b, bool enabled) {
    if (enabled) {
        if (b->node_->ActiveInHierarchy() && !Building()) Awaken(b);
    } else {
        MakeDormant(b);
    }
}

// Behaviours marked for destruction do not count, since RunFirstFrames would skip them.
bool World::FirstFramesDue() const {
    bool due = false;
    starting_.ForEach([&](const NodeBehaviour& b) { due = due || !b.IsPendingDestroy(); });
    return due;
}

// Of the processing modes, kEveryFrame alone makes a frame due by itself. Waiting destructions,
// creations and first frames do so too.
bool World::FrameStepsDue() const {
    return processors_[kEveryFrame] > 0 || !destroyQueue_.empty() || !pendingCreate_.empty() || FirstFramesDue();
}

void World::RunFirstFrames() {
    starting_.Visit(nextSequence_, [this](NodeBehaviour& b) {
        if (b.IsPendingDestroy()) return;
        // Marked started and dropped from the list before OnStart. Should OnStart disable the
        // behaviour, MakeDormant sees started_ and leaves starting_ alone.
        b.started_ = true;
        starting_.DropCurrent();
        b.OnStart();
    });
}

// A behaviour gets no step before its OnStart, even if it is already on the list.
void World::RunStep(CallList& list, void (NodeBehaviour::*step)()) {
    // One ray a step for every behaviour that processes on a pointer hit (a card each in a fight).
    std::optional<bool> pointerHit;
    // The test is asked at the first need and its answer kept for the rest of this step: thirty
    // behaviours waiting on a pointer hit cost one call, and none cost no call. With no test set,
    // the answer is no.
    const auto hit = [this, &pointerHit] {
        if (!pointerHit) pointerHit = pointerHitTest_ && pointerHitTest_();
        return *pointerHit;
    };
    list.Visit(nextSequence_, [this, step, &hit](NodeBehaviour& b) {
        if (!b.started_ || b.IsPendingDestroy()) return;
        using Processing = NodeBehaviour::Processing;
        // On a frame with input every mode on the list runs and the hit test is not asked. Without
        // input, kOnInput is skipped and kOnPointerHit runs on a hit; the other modes run either
        // way.
        if (!frameInput_ && (b.processing_ == Processing::kOnInput || (b.processing_ == Processing::kOnPointerHit && !hit())))
            return;
        (b.*step)();
    });
}

void World::RunUpdates() { RunStep(updates_, &NodeBehaviour::OnUpdate); }
void World::RunLateUpdates() { RunStep(lateUpdates_, &NodeBehaviour::OnLateUpdate); }
void World::RunGui() { RunStep(guis_, &NodeBehaviour::OnGui); }

void World::Retire(const Gathered& list) {
    // Every behaviour is disabled before the first is destroyed, and destroyed before routines stop.
    for (std::size_t i = 0; i < list.Size(); ++i) MakeDormant(list[i]);
    // A behaviour that was never created, such as one on a node that was never active, gets no
    // OnDestroy either.
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (list[i]->created_) list[i]->OnDestroy();
    static const std::string every;  // every delayed call
    RoutineScheduler& scheduler = RoutineScheduler::Get();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        NodeBehaviour* b = list[i];
        if (b->scheduled_) {
            scheduler.StopAllOf(*b);
            scheduler.CancelInvoke(*b, every);
        }
        // A behaviour can be retired while its build is still open, and the waiting list must not
        // keep a pointer to it.
        if (!pendingCreate_.empty()) std::erase(pendingCreate_, b);
    }
    Touch();
}

// The whole subtree is marked and unlisted while it is gathered, before any destruction step runs,
// so those steps can no longer find any of it by identifier. Behaviours retired earlier through
// their own queue entry are left out, or their steps would run twice.
void World::Retire(SceneNode& node) {
    Retire(Gathered(gathered_, [&](std::vector<NodeBehaviour*>& out) {
        node.Visit([&](SceneNode& n) {
            n.pendingDestroy_ = true;
            n.Unlist();
            for (auto& c : n.components_) {
                c->pendingDestroy_ = true;
                if (Retired(c.get())) continue;
                c->Unlist();
                out.push_back(c.get());
            }
        });
    }));
}

// Runs the steps from the last root to the first but frees nothing; the roots stay in the list for
// the caller. With three roots, if retiring index 2 adds one, i becomes 4 and the new root at
// index 3 is next. Roots already retired are passed over on the way down again.
void World::RetireRoots(std::vector<std::unique_ptr<SceneNode>>& roots) {
    for (std::size_t i = roots.size(); i > 0;) {
        SceneNode& root = *roots[--i];
        const std::size_t before = roots.size();
        if (!Retired(&root)) Retire(root);
        if (roots.size() != before) i = roots.size();  // the steps made or moved roots: look again
    }
}

void World::FlushDestroys() {
    if (destroyQueue_.empty()) return;
    // Destruction steps may destroy more: the queue grows while it is read.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Finds nothing for an object already retired, such as a child whose parent came earlier
        // in the queue.
        Object* obj = Object::FindLive(destroyQueue_[i]);
        if (!obj) continue;
        if (auto* node = dynamic_cast<SceneNode*>(obj)) {
            NoteCopyChanged(*node);
            Retire(*node);
            // The node stays in its parent's or scene's list, which still owns it, until
            // SweepNodes.
            retiredNodes_.push_back(node);
        } else if (auto* b = dynamic_cast<NodeBehaviour*>(obj)) {
            NoteCopyChanged(*b->node_);
            b->Unlist();
            Retire(Gathered(gathered_, [b](std::vector<NodeBehaviour*>& out) { out.push_back(b); }));
            auto& comps = b->node_->components_;
            auto it = std::find_if(comps.begin(), comps.end(), [b](auto& p) { return p.get() == b; });
            if (it != comps.end()) {
                // Ownership moves here so the object outlives the rest of the pass, while its node
                // already stops listing it.
                retiredBehaviours_.push_back(std::move(*it));
                comps.erase(it);
                b->node_->ShapeChanged();
            }
        }
    }
    destroyQueue_.clear();
    SweepNodes();
    retiredBehaviours_.clear();
}

// If A under P and B under A are both retired, P's list alone is compacted: freeing A frees B.
// Since no parent kept here lies in a retired subtree, compacting one cannot free another.
void World::SweepNodes() {
    // Each list that held a retired node is compacted once. A node under a retired one goes
    // with it, so only lists of nodes outside every retired subtree are looked at (all of them
    // before any is compacted, which frees nodes).
    auto outsideRetired = [](const SceneNode* n) {
        for (; n; n = n->parent_)
            if (Retired(n)) return false;
        return true;
    };
    std::vector<SceneNode*> parents;
    std::vector<Scene*> scenes;
    for (SceneNode* node : retiredNodes_) {
        if (!node->parent_) scenes.push_back(node->scene_);
        else if (outsideRetired(node->parent_)) parents.push_back(node->parent_);
    }
    retiredNodes_.clear();
    // Two retired siblings name the same parent twice; sorting puts the duplicates side by side
    // for unique to drop.
    auto once = [](auto& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    once(parents);
    once(scenes);
    auto retired = [](const std::unique_ptr<SceneNode>& n) { return Retired(n.get()); };
    for (SceneNode* p : parents) {
        std::erase_if(p->children_, retired);
        p->ShapeChanged();
    }
    for (Scene* s : scenes) std::erase_if(s->roots_, retired);
}

// The steps of all the old scenes run before any of them is freed, so an OnDestroy in one can
// still reach nodes in another. Queue entries for these objects may remain; they no longer resolve
// in FlushDestroys.
void World::ReplaceScenes(std::unique_ptr<Scene> scene) {
    for (auto& s : scenes_) RetireRoots(s->roots_);
    for (auto& s : scenes_) KeepCopies(s->roots_);
    // Loaded from a destruction step: what that pass retired in these scenes is freed here.
    std::erase_if(retiredNodes_, [this](const SceneNode* n) { return n->scene_ != survivors_.get(); });
    scenes_.clear();
    // The new scene is now the front one, which is what ActiveScene returns.
    scenes_.push_back(std::move(scene));
    Touch();
}

SceneNode* World::Instantiate(const NodeTemplate& tmpl, SceneNode* parent) { return BuildTemplate(tmpl, parent); }

// The position and rotation are in world space, also under a parent. The build around the whole
// keeps behaviours asleep until the node is placed, so their OnCreate sees its final placement.
SceneNode* World::Instantiate(const NodeTemplate& tmpl, const Vec3& position, const Quat& rotation, SceneNode* parent) {
    BeginBuild();
    SceneNode* node = BuildTemplate(tmpl, parent);
    if (node) {
        node->SetPosition(position);
        node->SetRotation(rotation);
    }
    EndBuild();
    return node;
}

// Builds nest and each needs its EndBuild: depths 1, 2, 1, 0 wake behaviours once, at 0.
void World::BeginBuild() { ++buildDepth_; }

// The scene is handed to the caller and not added to scenes_. The depth is lowered directly, not
// through EndBuild, so nothing in it wakes. If three behaviours were waiting and the build queues
// five, the five are dropped from the list and the three put back.
std::unique_ptr<Scene> World::BuildDormant(const std::string& name, const std::function<void(Scene&)>& build) {
    auto scene = std::make_unique<Scene>(name);
    NoteDormantScene(*scene);
    std::vector<NodeBehaviour*> waiting = std::move(pendingCreate_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    pendingCreate_.clear();
    ++buildDepth_;
    build(*scene);
    --buildDepth_;
    // What the build queued is the dormant scene's; what waited before goes on waiting.
    pendingCreate_ = std::move(waiting);
    return scene;
}

// A call with no build open does nothing. The depth is already 0 when waking starts, so what an
// OnCreate attaches to an active node wakes at once, and a build it opens fills a list of its own.
void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<NodeBehaviour*> list = std::move(pendingCreate_);
    pendingCreate_.clear();
    // Added in sequence, so the list is in order unless some type runs earlier or later.
    if (!std::is_sorted(list.begin(), list.end(), RunsBefore)) std::stable_sort(list.begin(), list.end(), RunsBefore);
    // Identifiers are copied first because waking one behaviour may free a later one, whose
    // pointer could then not be read even to ask whether it is live.
    std::vector<ObjectId> ids;
    ids.reserve(list.size());
    for (auto* b : list) ids.push_back(b->GetInstanceID());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Object::IsLive(ids[i]) && list[i]->node_->ActiveInHierarchy()) Awaken(list[i]);
    // The next build's list keeps this one's room.
    if (pendingCreate_.empty()) {
        list.clear();
        pendingCreate_.swap(list);
    }
}

// Null stands for the root of a scene. A node that is marked but not yet flushed still accepts
// children; one whose steps have begun does not.
bool World::CanChange(const SceneNode* node) const { return !node || !Retired(node); }

// To be called after FlushDestroys, since retired objects still waiting to be freed count as a
// failure.
void World::Validate() const {
    auto fail = [](const std::string& what, const Object& o) {
        std::string message = "broken world: " + what + ": " + o.ToString();
        AssertFailed(message.c_str(), __FILE__, __LINE__);
    };
    // Kept from one check to the next: the tests check after every phase of every frame.
    struct Sets {
        AddressSet seen, attached, listed;
        std::vector<const NodeBehaviour*> attachedInOrder;
    };
    static auto* sets = new Sets;
    sets->seen.Clear();
    sets->attached.Clear();
    sets->attachedInOrder.clear();
    // A lambda cannot name itself, so it is passed in as `self`. The parent and scene expected
    // come down with the walk and are compared with what each node stores.
    auto check = [&](auto& self, const SceneNode& n, const SceneNode* parent, const Scene& scene) -> void {
        if (!sets->seen.Insert(&n)) fail("a node in two places", n);
        if (Retired(&n)) fail("a destroyed node still in a scene", n);
        if (n.parent_ != parent || n.scene_ != &scene) fail("a node that does not know its parent or scene", n);
        for (auto& c : n.components_) {
            const NodeBehaviour& b = *c;
            if (sets->attached.Insert(&b)) sets->attachedInOrder.push_back(&b);
            if (Retired(&b)) fail("a destroyed behaviour still on its node", b);
            if (b.node_ != &n) fail("a behaviour that does not know its node", b);
            if (b.live_ && !b.created_) fail("a live behaviour that was never created", b);
            if (b.started_ && !b.created_) fail("a started behaviour that was never created", b);
            if (b.live_ && !b.IsPendingDestroy() && (!b.enabled_ || !n.ActiveInHierarchy()))
                fail("a live behaviour that is disabled or inactive", b);
        }
        for (auto& child : n.children_) self(self, *child, &n, scene);
    };
    auto checkScene = [&](const Scene& s) {
        for (auto& root : s.roots_) check(check, *root, nullptr, s);
    };
    for (auto& s : scenes_) checkScene(*s);
    checkScene(*survivors_);
    // Each call list holds the tree's behaviours that belong in it: none freed, none twice, none
    // missing. An entry is looked up among the tree's before it is read.
    auto checkList = [&](const CallList& list, const char* name, auto belongs) {
        AddressSet& listed = sets->listed;
        listed.Clear();
        list.ForEach([&](const NodeBehaviour& b) {
            if (!sets->attached.Contains(&b))
                AssertFailed(("broken world: the " + std::string(name) + " list holds a behaviour no node holds").c_str(), __FILE__, __LINE__);
            if (!listed.Insert(&b)) fail("a behaviour twice in the " + std::string(name) + " list", b);
            if (!belongs(b)) fail("a behaviour in the " + std::string(name) + " list that does not belong there", b);
        });
        for (const NodeBehaviour* b : sets->attachedInOrder)
            if (belongs(*b) && !listed.Contains(b)) fail("a behaviour missing from the " + std::string(name) + " list", *b);
    };
    // The first-frame list must match this rule exactly: live and not yet started.
    checkList(starting_, "first frame", [](const NodeBehaviour& b) { return b.live_ && !b.started_; });
    auto liveWith = [](NodeBehaviour::Call call) {
        return [call](const NodeBehaviour& b) {
            return b.live_ && b.Overrides(call) && b.processing_ != NodeBehaviour::Processing::kOff;
        };
    };
    checkList(updates_, "update", liveWith(NodeBehaviour::kUpdate));
    checkList(lateUpdates_, "late update", liveWith(NodeBehaviour::kLateUpdate));
    checkList(guis_, "GUI", liveWith(NodeBehaviour::kGui));
    // Counted afresh from the tree, to catch an add and a remove in ListSteps that did not
    // balance.
    std::array<int, kCounted> processors{};
    for (const NodeBehaviour* b : sets->attachedInOrder)
        if (const Counted count = CountOf(*b); b->live_ && count != kNotCounted) ++processors[count];
    if (processors != processors_)
        AssertFailed("broken world: the counts of behaviours by when they process are wrong", __FILE__, __LINE__);
    if (!Building() && !pendingCreate_.empty()) fail("a behaviour waiting for a build that ended", *pendingCreate_.front());
    if (!retiredNodes_.empty() || !retiredBehaviours_.empty())
        AssertFailed("broken world: destroyed objects left unfreed after the frame's destructions", __FILE__, __LINE__);
}

// The steps of all scenes, survivors included, run first, while the call lists are still whole, as
// MakeDormant takes behaviours off them.
void World::Reset() {
    for (auto& s : scenes_) RetireRoots(s->roots_);
    RetireRoots(survivors_->roots_);
    for (auto& s : scenes_) KeepCopies(s->roots_);
    KeepCopies(survivors_->roots_);
    for (CallList* list : {&starting_, &updates_, &lateUpdates_, &guis_}) list->Clear();
    processors_ = {};
    frameInput_ = false;
    scenes_.clear();
    // The survivors' scene itself stays, as SurvivesLoads and DontDestroyOnLoad compare against
    // it; just its nodes go.
    survivors_->roots_.clear();
    retiredBehaviours_.clear();
    destroyQueue_.clear();
    pendingCreate_.clear();
    // Abandons any open build; an EndBuild that comes later finds 0 and returns.
    buildDepth_ = 0;
    Touch();
    RoutineScheduler::Get().Clear();
}

}  // namespace dm
