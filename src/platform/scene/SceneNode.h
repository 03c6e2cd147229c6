#pragma once
// A node of a loaded scene: name, tag, layer, active flags, a transform with parent and
// children, and the behaviours attached to it. Nodes are made through World (or by loading a
// scene or template) and destroyed through World::Destroy, which takes effect at the end of
// the frame.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Object.h"

namespace dm {

class NodeBehaviour;
class Scene;
struct CopyState;
struct TypeInfo;
template <class T>
class TypeBuilder;

class SceneNode : public Object {
public:
    explicit SceneNode(std::string name = "Node");
    ~SceneNode() override;
    // Operations authored calls may name on a node ("SetActive").
    static void Describe(TypeBuilder<SceneNode>& t);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);  // a change of the world (World::Version)
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Own flag, and whether this node and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Transform. Rotations are quaternions; Euler angles are in degrees.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        Moved();
    }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        Moved();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        Moved();
    }
    Vec3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    // Whether SetPosition(world) would leave the node where it is.
    bool PlacedAt(const Vec3& world) const;
    Quat Rotation() const;
    void SetRotation(const Quat& world);
    Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees)); }
    Vec3 LossyScale() const;

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void LookAt(const Vec3& target, const Vec3& up = {0, 1, 0});

    // --- Hierarchy
    SceneNode* Parent() const { return parent_; }
    // Moves this node under `parent` (null: to the root of its scene), keeping its world
    // placement when asked.
    void SetParent(SceneNode* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneNode* Child(std::size_t i) const { return children_[i].get(); }
    std::vector<SceneNode*> Children() const;
    int SiblingIndex() const;
    void SetAsLastSibling();
    // A descendant by a path of names ("Bars/Life"), or null.
    SceneNode* Find(const std::string& path) const;
    bool IsChildOf(const SceneNode* ancestor) const;
    Scene* GetScene() const { return scene_; }
    // Slash-joined names from the root, for messages.
    std::string Path() const;

    // --- Behaviours
    template <class T>
    T* AddComponent();
    NodeBehaviour* AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<NodeBehaviour>>& Components() const { return components_; }
    // Room for the children and behaviours a copy is about to add, so each list is made once.
    void Reserve(std::size_t children, std::size_t behaviours) {
        children_.reserve(children);
        components_.reserve(behaviours);
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this node before its children; active nodes only unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This node, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    NodeBehaviour* GetComponent(const TypeInfo& type) const;

    // Ray casts keep an index of where the colliders are: each node counts the enabled
    // colliders on it and below it, and a move of a node with any, or a change of the colliders
    // themselves, changes the version that tells the index to rebuild.
    void AddCollidersBelow(int count);
    int CollidersBelow() const { return collidersBelow_; }
    static std::uint64_t ColliderLayoutVersion() { return colliderLayoutVersion_; }
    static void ColliderLayoutChanged() { ++colliderLayoutVersion_; }

    // Changes when this node or one below it gains or loses a child or a behaviour, is switched
    // on or off, has its children reordered, or says its shape changed (a RectTransform with a
    // new rectangle calls ShapeChanged); never the same for two nodes or two shapes, so
    // what was built from a subtree (a canvas's layout) stays right while it reads the same.
    std::uint64_t ShapeStamp() const { return shapeStamp_; }
    void ShapeChanged();
    // Changes, the same way, when the local position, rotation or scale of this node or of one
    // below it changes.
    std::uint64_t PlaceStamp() const { return placeStamp_; }
    // Changes whenever this node's world placement may have: when its own or an ancestor's local
    // position, rotation or scale, or parent, changes.
    std::uint64_t WorldStamp() const {
        std::uint64_t moved = moveStamp_;  // move stamps only grow: the latest is new if one is
        for (const SceneNode* p = parent_; p; p = p->parent_) moved = moved > p->moveStamp_ ? moved : p->moveStamp_;
        return moved;
    }
    // Changes whenever any node anywhere is made, moves or changes shape: while it reads the
    // same, every placement and hierarchy reads as it did.
    static std::uint64_t StampClock() { return stampClock_; }
    // The stamp of the last change of shape anywhere (ShapeStamp): while it reads the same, every
    // hierarchy and every node's behaviours are as they were.
    static std::uint64_t ShapeClock() { return shapeClock_; }

    // Calls f on this node and every descendant, depth first, a node before its children.
    template <class F>
    void Visit(F&& f, bool includeInactive = true);

private:
    friend class World;
    friend class Scene;
    friend class NodeCopier;
    // Every field as a new node has it, its name, tag, children and behaviours aside (theirs to
    // set who renews it): what a new node starts with, and a kept copy's node set back
    // (NodeCopy.h) takes again, its identifier and its lists' room kept.
    void Renew();
    NodeBehaviour* Attach(std::unique_ptr<NodeBehaviour> b);
    // A behaviour already in this node's list (one set back in place) joins it as Attach's does;
    // the caller says the node's shape changed (ShapeChanged), once for all it sets back.
    NodeBehaviour* Attached(NodeBehaviour& b);
    void Moved();
    // Setting a transform to what it holds (bit for bit: -0 is not 0) moves nothing. Compared
    // lane by lane: a byte compare made the compiler spill the new value to memory first.
    template <class V>
    static bool SameBits(const V& a, const V& b) {
        bool same = true;
        for (int i = 0; i < V::length(); ++i) {
            std::uint32_t x, y;
            std::memcpy(&x, &a[i], sizeof x);
            std::memcpy(&y, &b[i], sizeof y);
            same &= x == y;
        }
        return same;
    }
    void AddCollidersToAncestors(int count);

    static inline std::uint64_t colliderLayoutVersion_ = 0;
    static inline std::uint64_t stampClock_ = 0;  // of shape and place stamps
    static inline std::uint64_t shapeClock_ = 0;

    std::string tag_ = "Untagged";
    // Given by Renew.
    int layer_;
    bool activeSelf_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_;
    int collidersBelow_;
    std::uint64_t shapeStamp_;
    std::uint64_t placeStamp_;
    std::uint64_t moveStamp_;  // of the last change of this node's own transform or parent
    // Matrices are read far more often than transforms change: the local one is kept until this
    // node moves, the world one while no node has moved or changed shape since (the stamp clock),
    // or else while neither it nor an ancestor has moved (the latest of their move stamps).
    mutable Mat4 localMatrix_;
    mutable bool localMatrixKept_;
    mutable Mat4 worldMatrix_;
    mutable std::uint64_t worldMatrixClock_;
    mutable std::uint64_t worldMatrixMoveStamp_;
    mutable Mat4 worldInverse_;  // of worldMatrix_, once asked for
    mutable bool worldInverseKept_;
    SceneNode* parent_;
    Scene* scene_;
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::unique_ptr<NodeBehaviour>> components_;
    // The dormant node this one is a copy of, and on the root of a copy the dormant scene it
    // copies (NodeCopy.h): compared, never read through, as they may be gone.
    const SceneNode* copySource_;
    const Scene* copyOf_;
    // On the roots of a copy that is kept when it goes: how it was made.
    std::shared_ptr<const CopyState> copyState_;
};

}  // namespace dm

#include "platform/scene/NodeBehaviour.h"

namespace dm {

template <class T>
T* SceneNode::AddComponent() {
    static_assert(std::is_base_of_v<NodeBehaviour, T>);
    auto b = std::make_unique<T>();
    b->calls_ = NodeBehaviour::OverriddenCalls<T>();
    return static_cast<T*>(Attach(std::move(b)));
}

template <class T>
T* SceneNode::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ObjectCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneNode::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = ObjectCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class F>
void SceneNode::Visit(F&& f, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(f, includeInactive);
}

template <class T>
T* SceneNode::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneNode::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    const_cast<SceneNode*>(this)->Visit(
        [&](SceneNode& n) {
            for (auto* t : n.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* SceneNode::GetComponentInParent(bool includeInactive) const {
    const SceneNode* from = this;
    // The nodes up to the topmost switched-off one are inactive in the hierarchy; those above
    // it are active.
    if (!includeInactive)
        for (const SceneNode* n = this; n; n = n->parent_)
            if (!n->activeSelf_) from = n->parent_;
    for (const SceneNode* n = from; n; n = n->parent_)
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace dm
