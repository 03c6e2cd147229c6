#include "platform/scene/NodeCopy.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace dm {

// What a copy was just made, before any of its behaviours was created: its objects, in the
// order the copy made them, and each behaviour's state then (null for a class that cannot be
// copied, which is made anew and given its authored fields again instead).
struct CopyState {
    std::vector<ObjectId> nodes;
    std::vector<ObjectId> behaviours;
    std::vector<std::unique_ptr<NodeBehaviour>> states;
    // Whether each behaviour can be set back: it has a state, or its class can make it anew.
    bool settable = true;
    // Set when play destroyed or moved one of its objects (NoteCopyChanged) since it was last
    // made or set back: only then is the kept copy looked over object by object (Intact).
    mutable bool changed = false;
};

class NodeCopier {
public:
    using Roots = std::vector<std::unique_ptr<SceneNode>>;
    using Copied = std::vector<std::pair<const NodeBehaviour*, NodeBehaviour*>>;

    // Where a node set back puts its old children while the copy refills its list, one a depth
    // of the tree: kept from copy to copy, so no list is made anew.
    struct Aside {
        Roots children;
    };
    struct Keeper {
        std::unordered_set<const Scene*> dormant;  // live dormant scenes: kept copies name them
        std::unordered_map<const Scene*, std::vector<Roots>> kept;  // each entry one copy's roots
        int keeping = 0;  // KeepCopiesMade in force: copies made now are kept when they go
        long setBack = 0;
        std::deque<Aside> aside;  // by depth; a deque, so a deeper one added leaves the others in place
        std::size_t depth = 0;
    };
    // Never destroyed: kept behaviours must not outlive at exit what they were made with.
    static Keeper& K() {
        static auto* keeper = new Keeper;
        return *keeper;
    }

    // A copy set back: its state, and where its walk has come to.
    struct Reuse {
        const CopyState& state;
        std::size_t behaviour = 0;
    };

    // Nodes and behaviours first, in build order; fields once every copy exists. With `reuse`,
    // `kept` is the kept copy of `source` (checked by Intact): its objects are set back as they
    // were when first copied, in the same order, under the same identifiers.
    static SceneNode* CopyTree(const SceneNode& source, SceneNode* parent, Scene* scene, CopyMap& map,
                               Copied& copied, std::unique_ptr<SceneNode> kept, Reuse* reuse, Roots& spares,
                               CopyState* made) {
        Keeper& k = K();
        if (k.depth == k.aside.size()) k.aside.emplace_back();
        Aside& aside = k.aside[k.depth++];
        Roots& oldChildren = aside.children;
        std::unique_ptr<SceneNode> fresh;
        if (kept) {
            // Its children wait aside; its behaviours are set back where they are. It keeps its
            // identifier and its lists' room.
            MoveAside(kept->children_, oldChildren);
            if (kept->Name() != source.Name()) kept->SetName(source.Name());
            kept->Renew();  // its tag is the source's, below
            kept->pendingDestroy_ = false;
            kept->Relist();
            fresh = std::move(kept);
        } else {
            fresh = std::make_unique<SceneNode>(source.Name());
        }
        SceneNode* node = World::Get().AddNode(std::move(fresh), parent, scene);
        node->copySource_ = &source;
        if (made) made->nodes.push_back(node->GetInstanceID());
        map.Add(source, *node);
        if (node->Tag() != source.Tag()) node->SetTag(source.Tag());
        node->SetLayer(source.Layer());
        if (!source.ActiveSelf()) node->SetActive(false);
        node->SetLocalPosition(source.LocalPosition());
        node->SetLocalRotation(source.LocalRotation());
        node->SetLocalScale(source.LocalScale());
        node->Reserve(source.ChildCount(), source.Components().size());
        for (std::size_t i = 0; i < source.Components().size(); ++i) {
            const NodeBehaviour& c = *source.Components()[i];
            NodeBehaviour* b = nullptr;
            bool fieldsToCopy = true;
            if (reuse) {
                const std::unique_ptr<NodeBehaviour>& state = reuse->state.states[reuse->behaviour++];
                fieldsToCopy = !state;
                b = node->Attached(*SetBack(*node->components_[i], c.Type(), state.get(), node->Name()));
            } else {
                b = node->AddComponent(c.Type());
                if (!b) continue;
            }
            map.Add(c, *b);
            if (!c.Enabled()) b->SetEnabled(false);
            if (fieldsToCopy) copied.emplace_back(&c, b);
            if (made) made->behaviours.push_back(b->GetInstanceID());
        }
        if (reuse) {
            // What play added goes, as its node's copy is set back.
            TrimTo(node->components_, source.Components().size());
            if (!node->components_.empty()) node->ShapeChanged();
        }
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < source.ChildCount(); ++i)
            CopyTree(*source.Child(i), node, scene, map, copied, Take(oldChildren, source.Child(i), cursor), reuse,
                     spares, made);
        for (auto& left : oldChildren)
            if (left) spares.push_back(std::move(left));
        oldChildren.clear();
        --k.depth;
        return node;
    }

    static void MoveAside(Roots& from, Roots& aside) {
        aside.assign(std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        from.clear();
    }
    // Frees the behaviours past the first `count`, in order.
    static void TrimTo(std::vector<std::unique_ptr<NodeBehaviour>>& list, std::size_t count) {
        for (std::size_t i = count; i < list.size(); ++i) list[i].reset();
        list.resize(count);
    }

    // A kept behaviour as it was just after its first copy: its class's copy of that state, or
    // made anew (its fields are copied again). Same identifier, a new place in the order.
    // `nodeName` is what Attach names a behaviour that its class left unnamed.
    static NodeBehaviour* SetBack(NodeBehaviour& b, const TypeInfo& type, const NodeBehaviour* state,
                                  const std::string& nodeName) {
        if (state) {
            type.assign(b, *state);  // the class's own fields: the name stays
            b.Relist();
            // What the class's constructor set of the behaviour's own (a behaviour that rests).
            b.enabled_ = state->enabled_;
            b.processing_ = state->processing_;
            const std::string& wanted = state->Name().empty() ? nodeName : state->Name();
            if (b.name_ != wanted) b.name_ = wanted;
        } else {
            const ObjectId id = b.GetInstanceID();
            const std::int64_t order = b.CreationOrder();
            std::string name = std::move(b.name_);  // mostly the same: no new text to make
            b.slotKept_ = true;
            type.remake(b);
            b.Reclaim(id, order);
            const std::string& wanted = b.Name().empty() ? nodeName : b.Name();
            if (name != wanted) name = wanted;
            b.name_ = std::move(name);
        }
        b.type_ = &type;
        b.calls_ = type.behaviourCalls & NodeBehaviour::kFrameSteps;
        b.pendingDestroy_ = false;
        b.created_ = b.started_ = b.live_ = false;
        return &b;
    }

    // Where in `from` the node copied from `source` is, looked for from `cursor` on (copies keep
    // their order, so it is mostly there), or from.size().
    static std::size_t Find(const Roots& from, const SceneNode* source, std::size_t& cursor) {
        for (std::size_t k = 0; k < from.size(); ++k) {
            const std::size_t j = cursor + k < from.size() ? cursor + k : cursor + k - from.size();
            if (from[j] && from[j]->copySource_ == source) {
                cursor = j + 1;
                return j;
            }
        }
        return from.size();
    }
    static std::unique_ptr<SceneNode> Take(Roots& from, const SceneNode* source, std::size_t& cursor) {
        const std::size_t at = Find(from, source, cursor);
        return at < from.size() ? std::move(from[at]) : nullptr;
    }

    // Whether `kept` still holds every object of the copy of `source`, each where it was made:
    // nothing of it destroyed, moved out or replaced. Walks as CopyTree does.
    static bool Intact(const SceneNode& source, const SceneNode& kept, const CopyState& state, std::size_t& node,
                       std::size_t& behaviour) {
        if (node >= state.nodes.size() || kept.GetInstanceID() != state.nodes[node++]) return false;
        if (kept.components_.size() < source.Components().size()) return false;
        for (std::size_t i = 0; i < source.Components().size(); ++i) {
            const NodeBehaviour& b = *kept.components_[i];
            if (behaviour >= state.behaviours.size() || b.GetInstanceID() != state.behaviours[behaviour++]) return false;
        }
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < source.ChildCount(); ++i) {
            const std::size_t at = Find(kept.children_, source.Child(i), cursor);
            if (at == kept.children_.size() || !Intact(*source.Child(i), *kept.children_[at], state, node, behaviour))
                return false;
        }
        return true;
    }

    static std::vector<SceneNode*> Copy(const Scene& dormant, SceneNode* parent, Scene* scene) {
        Roots kept = TakeKept(dormant);
        std::shared_ptr<const CopyState> keptState = kept.empty() ? nullptr : kept.front()->copyState_;
        if (keptState && !keptState->settable) keptState = nullptr;
        if (keptState) {
            // Each root is there; the objects below are looked over only when play destroyed or
            // moved one of the copy's (and always while the world is validated, to check that
            // every such change was noted).
            const bool noted = keptState->changed;
            const bool look = noted || World::Get().Validating();
            std::size_t node = 0, behaviour = 0, cursor = 0;
            for (std::size_t i = 0; i < dormant.RootCount() && keptState; ++i) {
                const std::size_t at = Find(kept, dormant.Root(i), cursor);
                if (at == kept.size() || (look && !Intact(*dormant.Root(i), *kept[at], *keptState, node, behaviour)))
                    keptState = nullptr;
            }
            if (keptState && look && (node != keptState->nodes.size() || behaviour != keptState->behaviours.size()))
                keptState = nullptr;
            DM_ASSERT(keptState || noted || !look, "a kept copy lost an object that play did not note (NoteCopyChanged)");
        }
        if (!keptState) kept.clear();  // broken or none: a new copy
        std::shared_ptr<CopyState> made = !keptState && K().keeping > 0 ? std::make_shared<CopyState>() : nullptr;
        std::optional<Reuse> reuse;
        if (keptState) {
            reuse.emplace(Reuse{*keptState});
            keptState->changed = false;
            ++K().setBack;
        }
        Roots spares;
        CopyMap map;
        if (keptState) map.Reserve(keptState->nodes.size() + keptState->behaviours.size());
        Copied copied;
        std::vector<SceneNode*> roots;
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < dormant.RootCount(); ++i) {
            SceneNode* root = CopyTree(*dormant.Root(i), parent, scene, map, copied, Take(kept, dormant.Root(i), cursor),
                                       reuse ? &*reuse : nullptr, spares, made.get());
            root->copyOf_ = &dormant;
            if (keptState) root->copyState_ = keptState;
            else root->copyState_ = made;
            roots.push_back(root);
        }
        for (auto [from, to] : copied)
            for (const TypeInfo* t = &from->Type(); t; t = t->base)
                for (const FieldInfo& f : t->fields) f.copy(*to, *from, map);
        if (made)
            for (auto [from, to] : copied) {
                const TypeInfo& type = to->Type();
                std::unique_ptr<NodeBehaviour> state;
                if (type.assign) {
                    state.reset(static_cast<NodeBehaviour*>(type.factory().release()));
                    type.assign(*state, *to);
                }
                if (!state && !type.remake) made->settable = false;
                made->states.push_back(std::move(state));
            }
        // Templates instantiated into the old copy wait for the steps of the new one.
        Keep(spares);
        return roots;
    }

    // A node of a copy belongs to the nearest copy's root at or above it (a template
    // instantiated into a copy is a copy of its own).
    static void NoteChanged(const SceneNode& node) {
        if (!node.copySource_) return;
        for (const SceneNode* n = &node; n; n = n->parent_)
            if (n->copyState_) {
                n->copyState_->changed = true;
                return;
            }
    }

    static Roots TakeKept(const Scene& dormant) {
        auto it = K().kept.find(&dormant);
        if (it == K().kept.end() || it->second.empty()) return {};
        Roots roots = std::move(it->second.back());
        it->second.pop_back();
        return roots;
    }

    static void Keep(Roots& roots) {
        Keeper& k = K();
        std::unordered_set<const Scene*> renewed;  // kinds whose older kept copies this call replaces
        // A copy's roots go together: each copy's entry, or kFull when its kind has no room left
        // (then all its roots stay for the caller to free).
        constexpr std::size_t kFull = static_cast<std::size_t>(-1);
        std::unordered_map<const CopyState*, std::size_t> entries;
        for (auto& root : roots) {
            const Scene* of = root ? root->copyOf_ : nullptr;
            if (!of || !root->copyState_ || !k.dormant.count(of)) continue;
            auto& copies = k.kept[of];
            if (renewed.insert(of).second) copies.clear();
            auto [at, added] = entries.try_emplace(root->copyState_.get(), copies.size());
            if (added) {
                if (copies.size() >= kMaxKeptCopies) at->second = kFull;
                else copies.emplace_back();
            }
            if (at->second == kFull) continue;
            copies[at->second].push_back(std::move(root));
        }
        std::erase(roots, nullptr);
    }
};

std::vector<SceneNode*> CopyNodes(const Scene& dormant, SceneNode* parent, Scene* scene) {
    return NodeCopier::Copy(dormant, parent, scene);
}

void NoteCopyChanged(const SceneNode& node) { NodeCopier::NoteChanged(node); }

KeepCopiesMade::KeepCopiesMade() { ++NodeCopier::K().keeping; }
KeepCopiesMade::~KeepCopiesMade() { --NodeCopier::K().keeping; }

long CopiesSetBack() { return NodeCopier::K().setBack; }

void KeepCopies(std::vector<std::unique_ptr<SceneNode>>& roots) { NodeCopier::Keep(roots); }

void ForgetKeptCopies() {
    // Moved out first: what freeing a copy does must find the keeper whole.
    auto kept = std::move(NodeCopier::K().kept);
    NodeCopier::K().kept.clear();
}

void NoteDormantScene(const Scene& scene) { NodeCopier::K().dormant.insert(&scene); }

void ForgetDormantScene(const Scene& scene) {
    NodeCopier::Keeper& k = NodeCopier::K();
    if (!k.dormant.erase(&scene)) return;
    auto it = k.kept.find(&scene);
    if (it == k.kept.end()) return;
    auto copies = std::move(it->second);
    k.kept.erase(it);
}

}  // namespace dm
