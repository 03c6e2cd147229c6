/*
 * Keeps a tree of nodes in which a parent, or the scene for a root, owns the nodes under it, and
 * derives world placement from local position, rotation and scale. Changes of shape or placement
 * take a new number from a rising clock and write it up the chain of parents, so a reader can
 * compare stamps instead of searching the tree. World matrices are worked out when asked for and
 * kept until the stamps say otherwise. Changes of activity, parent and components are also
 * reported to the World.
 */
#include "platform/scene/SceneNode.h"

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/scene/NodeCopy.h"
#include "platform/scene/Scene.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/World.h"

namespace dm {

SceneNode::SceneNode(std::string name) {
    SetName(std::move(name));
    Renew();
}

// Gives new and reused nodes the same starting values, as the constructor calls it too. The
// children and components stay. The stamps are taken fresh instead of being zeroed, so a stamp
// remembered from the node's earlier use does not match.
void SceneNode::Renew() {
    layer_ = 0;
    activeSelf_ = true;
    localPosition_ = {0, 0, 0};
    localRotation_ = {1, 0, 0, 0};
    localScale_ = {1, 1, 1};
    collidersBelow_ = 0;
    shapeStamp_ = ++stampClock_;
    placeStamp_ = ++stampClock_;
    moveStamp_ = placeStamp_;
    localMatrix_ = Mat4(1.0f);
    localMatrixKept_ = false;
    worldMatrix_ = Mat4(1.0f);
    // The clock was raised above, so 0 cannot equal it and the next LocalToWorld looks at the
    // stamps again.
    worldMatrixClock_ = 0;
    worldMatrixMoveStamp_ = 0;
    worldInverse_ = Mat4(1.0f);
    worldInverseKept_ = false;
    parent_ = nullptr;
    scene_ = nullptr;
    copySource_ = nullptr;
    copyOf_ = nullptr;
    copyState_.reset();
}
void SceneNode::Describe(TypeBuilder<SceneNode>& t) { t.Operation("SetActive", &SceneNode::SetActive); }
SceneNode::~SceneNode() {
    // Children and components go first, while this node still exists for them.
    children_.clear();
    components_.clear();
}

bool SceneNode::ActiveInHierarchy() const {
    for (const SceneNode* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void SceneNode::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    World::Get().Touch();
}

void SceneNode::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    ShapeChanged();
    World::Get().Touch();
    // Under an inactive ancestor the flag changes but the node's effective state does not, so the
    // World has no activation to carry out.
    if (!parentActive || IsPendingDestroy()) return;
    if (active) World::Get().OnActivated(*this);
    else World::Get().OnDeactivated(*this);
}

// Puts one stamp on this node and its ancestors, so a change deep in the tree shows at the root.
// Siblings and children keep theirs.
void SceneNode::ShapeChanged() {
    const std::uint64_t stamp = ++stampClock_;
    shapeClock_ = stamp;
    for (SceneNode* n = this; n; n = n->parent_) n->shapeStamp_ = stamp;
}

// Has to follow a change of local placement or parent, or LocalMatrix would go on returning the
// kept matrix. moveStamp_ changes on this node alone, placeStamp_ on its ancestors as well: a
// child's move does not move its parent, but something below the parent is now elsewhere.
void SceneNode::Moved() {
    localMatrixKept_ = false;
    if (collidersBelow_ > 0) ColliderLayoutChanged();
    const std::uint64_t stamp = ++stampClock_;
    moveStamp_ = stamp;
    for (SceneNode* n = this; n; n = n->parent_) n->placeStamp_ = stamp;
}

void SceneNode::AddCollidersBelow(int count) {
    collidersBelow_ += count;
    AddCollidersToAncestors(count);
    ColliderLayoutChanged();
}

// Leaves this node's own count alone, so SetParent can carry a whole subtree over: with 3
// colliders in it, each old ancestor loses 3 and each new one gains 3.
void SceneNode::AddCollidersToAncestors(int count) {
    for (SceneNode* p = parent_; p; p = p->parent_) p->collidersBelow_ += count;
}

Mat4 SceneNode::LocalMatrix() const {
    if (!localMatrixKept_) {
        // Translation * rotation * scale, written straight in rather than multiplied out.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        // Each rotation column is scaled by its own axis: unrotated with scale (2, 3, 4), the
        // columns begin (2,0,0), (0,3,0) and (0,0,4), and the position fills the fourth.
        localMatrix_ = Mat4(Vec4(r[0] * localScale_.x, 0.0f), Vec4(r[1] * localScale_.y, 0.0f),
                            Vec4(r[2] * localScale_.z, 0.0f), Vec4(localPosition_, 1.0f));
        localMatrixKept_ = true;
    }
    return localMatrix_;
}

// Checks in two steps. If the clock has not moved since the last call, the kept matrix is returned
// at once; otherwise WorldStamp is asked, and the product is made again only if that differs. The
// recursion brings the parent's matrix up to date first.
Mat4 SceneNode::LocalToWorld() const {
    if (worldMatrixClock_ != stampClock_) {
        const std::uint64_t moved = WorldStamp();
        if (moved != worldMatrixMoveStamp_) {
            worldMatrix_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
            worldMatrixMoveStamp_ = moved;
            worldInverseKept_ = false;
        }
        worldMatrixClock_ = stampClock_;
    }
    return worldMatrix_;
}

Mat4 SceneNode::WorldToLocal() const {
    // Has to come before the test below, since LocalToWorld clears worldInverseKept_ when the
    // matrix changes.
    const Mat4 world = LocalToWorld();
    if (!worldInverseKept_) {
        worldInverse_ = glm::inverse(world);
        worldInverseKept_ = true;
    }
    return worldInverse_;
}

Vec3 SceneNode::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void SceneNode::SetPosition(const Vec3& world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Uses the same conversion as SetPosition, so the answer tells whether setting this position would
// alter the local one.
bool SceneNode::PlacedAt(const Vec3& world) const {
    return SameBits(parent_ ? parent_->InverseTransformPoint(world) : world, localPosition_);
}

Quat SceneNode::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void SceneNode::SetRotation(const Quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

// Multiplies axis by axis and leaves rotation out, so it is only approximate where a rotated node
// sits under an unevenly scaled one.
Vec3 SceneNode::LossyScale() const {
    Vec3 s = localScale_;
    for (const SceneNode* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Vec3 SceneNode::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 SceneNode::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }

Vec3 SceneNode::TransformDirection(const Vec3& local) const { return Rotation() * local; }

void SceneNode::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - Position();
    // A target at the node's own position gives no direction to normalize, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    // Forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorld) {
    DM_ASSERT(World::Get().CanChange(this) && World::Get().CanChange(parent),
              "a node cannot move into or out of a subtree whose destruction is under way");
    if (parent == parent_) return;
    // Starts at the new parent itself, so moving a node under itself is refused too. A cycle would
    // make the walks up parent_ endless.
    for (SceneNode* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot move node \"" + Name() + "\" under its own descendant");
            return;
        }
    NoteCopyChanged(*this);
    // The world values are read before the links change, because afterwards they would be derived
    // from the new parent.
    bool wasActive = ActiveInHierarchy();
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();

    std::unique_ptr<SceneNode> self;
    auto take = [&](std::vector<std::unique_ptr<SceneNode>>& from) {
        for (auto it = from.begin(); it != from.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                from.erase(it);
                return;
            }
    };
    if (parent_) take(parent_->children_);
    else if (scene_) take(scene_->roots_);
    if (!self) return;
    // Stamps the old chain while parent_ still leads to it; the later ShapeChanged climbs the new
    // one.
    if (parent_) parent_->ShapeChanged();

    // Both calls walk up from parent_, so the count must come off before the link changes and go
    // back on after.
    AddCollidersToAncestors(-collidersBelow_);
    parent_ = parent;
    AddCollidersToAncestors(collidersBelow_);
    Moved();
    // A node that becomes a root stays in its scene, or joins the active scene if it has none.
    Scene* scene = parent ? parent->scene_ : (scene_ ? scene_ : &World::Get().ActiveScene());
    Visit([&](SceneNode& n) { n.scene_ = scene; });
    if (parent) parent->children_.push_back(std::move(self));
    else scene->roots_.push_back(std::move(self));
    ShapeChanged();
    World::Get().Touch();

    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 gives a
        // local scale of 3.
        localScale_ = scale / parentScale;
        Moved();
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && !IsPendingDestroy()) {
        if (nowActive) World::Get().OnActivated(*this);
        else World::Get().OnDeactivated(*this);
    }
}

std::vector<SceneNode*> SceneNode::Children() const {
    std::vector<SceneNode*> out;
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int SceneNode::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneNode::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // Moves this node to the end and keeps the order of the rest: B in A, B, C, D gives A, C, D,
    // B.
    if (it != list.end()) std::rotate(it, it + 1, list.end());
    ShapeChanged();
    World::Get().Touch();
}

// Follows the path one name at a time through direct children, inactive ones included. The first
// child with a matching name is taken without going back: for "a/b" with two children named a,
// only the first is searched for b.
SceneNode* SceneNode::Find(const std::string& path) const {
    const SceneNode* n = this;
    std::size_t start = 0;
    while (n && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneNode* next = nullptr;
        for (auto& c : n->children_)
            if (c->Name() == part) {
                next = c.get();
                break;
            }
        n = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneNode*>(n);
}

bool SceneNode::IsChildOf(const SceneNode* ancestor) const {
    for (const SceneNode* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string SceneNode::Path() const { return parent_ ? parent_->Path() + "/" + Name() : Name(); }

NodeBehaviour* SceneNode::Attach(std::unique_ptr<NodeBehaviour> b) {
    DM_ASSERT(World::Get().CanChange(this), "a behaviour cannot be added to a node whose destruction is under way");
    // Taken before the move empties b; the behaviour itself stays at the same address.
    NodeBehaviour& raw = *b;
    components_.push_back(std::move(b));
    ShapeChanged();
    return Attached(raw);
}

NodeBehaviour* SceneNode::Attached(NodeBehaviour& b) {
    // The node and name are set before the World hears of the behaviour, so it finds both in
    // place.
    b.node_ = this;
    if (b.Name().empty()) b.SetName(Name());
    World::Get().OnAttached(&b);
    return &b;
}

NodeBehaviour* SceneNode::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("Type \"" + type.name + "\" cannot be created");
        return nullptr;
    }
    if (!type.behaviour) {
        Log::Error("Type \"" + type.name + "\" is not a behaviour");
        return nullptr;
    }
    // The cast relies on the behaviour check above.
    auto* b = static_cast<NodeBehaviour*>(type.factory().release());
    b->type_ = &type;
    b->calls_ = type.behaviourCalls & NodeBehaviour::kFrameSteps;
    return Attach(std::unique_ptr<NodeBehaviour>(b));
}

// Matches derived types too, and returns the first match in the order the components were added.
NodeBehaviour* SceneNode::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

}  // namespace dm
