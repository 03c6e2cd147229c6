/*
 * Turns the JSON of scenes and templates into nodes in two passes: the first creates nodes and
 * components and notes their ids, the second sets the components' fields, once everything they may
 * refer to exists. A template named in an entry gets a builder of its own, linked to the outer one
 * so that loops can be found. DormantBuild runs a builder once and keeps the nodes and errors;
 * CopyInto() makes the copies from it, which BuildTemplate() puts into a scene.
 */
#include "platform/assets/SceneFile.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/base/Log.h"
#include "platform/scene/NodeCopy.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
// The keys a node entry may have; BuildNode() reports any other. A new key needs a place here as
// well as the code that reads it.
const char* kNodeKeys[] = {"name", "id", "tag", "layer", "active", "position", "rotation",
                           "scale", "components", "children", "template"};

bool IsNodeKey(const std::string& k) {
    for (auto* n : kNodeKeys)
        if (k == n) return true;
    return false;
}
}  // namespace

// The component fields wait until the whole list is built, so a component in the first node can
// refer to the last one. An entry that cannot be built is reported and left out, and the rest
// still are built.
void SceneBuilder::BuildScene(const Json& file, Scene& scene) {
    if (!file.is_object()) {
        ctx_.Error(Expected("an object with \"nodes\"", file));
        return;
    }
    for (auto& [key, value] : file.items())
        if (key != "nodes") {
            auto s = ctx_.In(key);
            ctx_.Error("a scene file has only \"nodes\"");
        }
    auto nodes = file.find("nodes");
    if (nodes == file.end() || !nodes->is_array()) {
        ctx_.Error("a scene file needs a \"nodes\" list");
        return;
    }
    auto s = ctx_.In("nodes");
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        auto si = ctx_.In(i);
        if (auto* n = BuildNode((*nodes)[i], nullptr, &scene)) roots_.push_back(n);
    }
    ApplyPending();
}

// The node joins roots_ before the fields are applied, because FindNode() starts its search there.
SceneNode* SceneBuilder::BuildOne(const Json& entry, SceneNode* parent, Scene* scene) {
    SceneNode* n = BuildNode(entry, parent, scene);
    if (n) roots_.push_back(n);
    ApplyPending();
    return n;
}

// Gives null when the entry is no object, lies too deep or names a template that cannot be built.
// Other mistakes are reported and passed over, so the node is still built with what could be read.
SceneNode* SceneBuilder::BuildNode(const Json& entry, SceneNode* parent, Scene* scene) {
    if (!entry.is_object()) {
        ctx_.Error(Expected("a node object", entry));
        return nullptr;
    }
    if (depth_ >= kMaxDepth) {
        ctx_.Error("nodes nest deeper than " + std::to_string(kMaxDepth) + " levels; this one is not built");
        return nullptr;
    }
    // Counts this level for as long as the call runs, whichever return ends it.
    struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(++d) {}
        ~Deeper() { --depth; }
    } deeper(depth_);
    World& world = World::Get();
    SceneNode* node = nullptr;

    auto tmplIt = entry.find("template");
    if (tmplIt != entry.end()) {
        auto s = ctx_.In("template");
        if (!tmplIt->is_string()) {
            ctx_.Error(Expected("a template path", *tmplIt));
            return nullptr;
        }
        auto* tmpl = dynamic_cast<NodeTemplate*>(
            Assets::Load(tmplIt->get<std::string>(), &RuntimeTypeOf(typeid(NodeTemplate)), ctx_));
        if (!tmpl || !tmpl->Source()) return nullptr;
        // Has to come before the template's nodes are built, as a template that includes itself
        // would start building itself again inside itself.
        if (std::string cycle = TemplateCycle(tmpl->AssetPath()); !cycle.empty()) {
            ctx_.Error("template \"" + tmpl->AssetPath() + "\" includes itself (" + cycle + ")");
            return nullptr;
        }
        // The template has its own names and ids; it is built with a builder of its own.
        // Its errors name the template's file and the place in it where the author edits.
        LoadContext inner(tmpl->AssetPath(), ctx_.Sink());
        inner.SetPathSegments({"node"});
        SceneBuilder sub(inner, this, tmpl->AssetPath());
        // The template's root comes back with its children and its component fields set. The keys
        // of this entry are applied after that, so a "position" given here replaces the one in the
        // template.
        node = sub.BuildOne(*tmpl->Source(), parent, scene);
        if (!node) return nullptr;
    } else {
        std::string name = "Node";
        if (auto it = entry.find("name"); it != entry.end()) {
            auto s = ctx_.In("name");
            FieldCodec<std::string>::Read(*it, name, ctx_);
        }
        node = world.CreateNode(name, parent, scene);
    }

    for (auto& [key, value] : entry.items()) {
        auto s = ctx_.In(key);
        if (!IsNodeKey(key)) {
            ctx_.Error("a node has no \"" + key + "\"");
            continue;
        }
        // A plain node got its name when it was created; only a template's root is renamed here.
        if (key == "name" && tmplIt != entry.end()) {
            std::string name;
            if (FieldCodec<std::string>::Read(value, name, ctx_)) node->SetName(name);
        } else if (key == "id") {
            // Nodes and components of one builder share their ids, so a component cannot take an
            // id that a node has. On a repeat the first holder keeps it.
            if (!value.is_string()) ctx_.Error(Expected("a text", value));
            else if (nodeIds_.count(value) || componentIds_.count(value))
                ctx_.Error("id \"" + value.get<std::string>() + "\" is used twice");
            else nodeIds_[value] = node;
        } else if (key == "tag") {
            std::string tag;
            if (FieldCodec<std::string>::Read(value, tag, ctx_)) node->SetTag(tag);
        } else if (key == "layer") {
            int layer = 0;
            if (FieldCodec<int>::Read(value, layer, ctx_)) node->SetLayer(layer);
        } else if (key == "active") {
            bool active = true;
            if (FieldCodec<bool>::Read(value, active, ctx_)) node->SetActive(active);
        } else if (key == "position") {
            Vec3 p;
            if (FieldCodec<Vec3>::Read(value, p, ctx_)) node->SetLocalPosition(p);
        } else if (key == "rotation") {
            Quat q;
            if (FieldCodec<Quat>::Read(value, q, ctx_)) node->SetLocalRotation(q);
        } else if (key == "scale") {
            Vec3 sc;
            // A scale may also be a single number, such as 2, in place of a vector.
            if (IsFloat(value)) node->SetLocalScale(Vec3(value.get<float>()));
            else if (FieldCodec<Vec3>::Read(value, sc, ctx_)) node->SetLocalScale(sc);
        }
    }
    // A node's components are created before its children's, in file order.
    if (auto it = entry.find("components"); it != entry.end()) {
        auto s = ctx_.In("components");
        BuildComponents(*it, *node);
    }
    if (auto it = entry.find("children"); it != entry.end()) {
        auto s = ctx_.In("children");
        if (!it->is_array()) {
            ctx_.Error(Expected("a list of nodes", *it));
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto si = ctx_.In(i);
                BuildNode((*it)[i], node, scene);
            }
        }
    }
    return node;
}

// Creates the components and reads only "id" and "enabled"; their other fields are queued for
// ApplyPending(). A bad entry is reported and skipped, and the list goes on.
void SceneBuilder::BuildComponents(const Json& list, SceneNode& node) {
    if (!list.is_array()) {
        ctx_.Error(Expected("a list of components", list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto si = ctx_.In(i);
        const Json& c = list[i];
        if (!c.is_object()) {
            ctx_.Error(Expected("a component object", c));
            continue;
        }
        auto t = c.find("type");
        if (t == c.end() || !t->is_string()) {
            ctx_.Error("a component needs a \"type\"");
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(t->get<std::string>());
        if (!type) {
            auto s = ctx_.In("type");
            ctx_.Error("unknown type \"" + t->get<std::string>() + "\"");
            continue;
        }
        // The type must be a behaviour and have a factory; a data asset type, for one, is known to
        // the registry but does not belong on a node.
        if (!type->behaviour || !type->factory) {
            auto s = ctx_.In("type");
            ctx_.Error("type " + type->name + " cannot be put on a node");
            continue;
        }
        NodeBehaviour* b = node.AddComponent(*type);
        if (!b) continue;
        if (auto id = c.find("id"); id != c.end()) {
            auto s = ctx_.In("id");
            if (!id->is_string()) ctx_.Error(Expected("a text", *id));
            else if (nodeIds_.count(*id) || componentIds_.count(*id))
                ctx_.Error("id \"" + id->get<std::string>() + "\" is used twice");
            else componentIds_[*id] = b;
        }
        if (auto en = c.find("enabled"); en != c.end()) {
            auto s = ctx_.In("enabled");
            bool enabled = true;
            if (FieldCodec<bool>::Read(*en, enabled, ctx_)) b->SetEnabled(enabled);
        }
        // Holds a pointer into the JSON, which must therefore outlive ApplyPending(). The place is
        // saved with it so that later errors still name this component.
        pending_.push_back({b, &c, ctx_.PathSegments()});
    }
}

// Runs when the nodes and components exist, so references work forwards and backwards in the file.
// Meanwhile the context looks references up through this builder; its former place and resolver
// are put back at the end.
void SceneBuilder::ApplyPending() {
    auto saved = ctx_.PathSegments();
    auto* savedRefs = ctx_.References();
    ctx_.SetReferences(this);
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        ctx_.SetPathSegments(p.place);
        // These three keys were dealt with when the component was created and would be reported as
        // unknown fields here.
        Assets::ApplyFields(*p.target, *p.fields, ctx_, {"type", "id", "enabled"});
    }
    ctx_.SetPathSegments(saved);
    ctx_.SetReferences(savedRefs);
}

// Walks from this builder out through the enclosing ones, putting each template path in front. If
// A includes B and B includes A, the chain grows from "B" to "A -> B", A is found, and the result
// is "A -> B -> A". Builders without a template path, such as a scene's, are passed over, and no
// loop gives an empty text.
std::string SceneBuilder::TemplateCycle(const std::string& path) const {
    std::string chain;
    bool found = false;
    for (const SceneBuilder* b = this; b; b = b->outer_) {
        if (b->templatePath_.empty()) continue;
        chain = b->templatePath_ + (chain.empty() ? "" : " -> " + chain);
        if (b->templatePath_ == path) {
            found = true;
            break;
        }
    }
    return found ? chain + " -> " + path : "";
}

// Takes "#id" or a path of names. "Hand/Card" looks for a root called "Hand" and then for "Card"
// below it. The first root with the right name decides: if nothing is found below it, later roots
// of that name are not tried.
SceneNode* SceneBuilder::FindNode(const std::string& ref) const {
    if (!ref.empty() && ref[0] == '#') {
        auto it = nodeIds_.find(ref.substr(1));
        return it == nodeIds_.end() ? nullptr : it->second;
    }
    std::string first = ref.substr(0, ref.find('/'));
    std::string rest = ref.find('/') == std::string::npos ? "" : ref.substr(ref.find('/') + 1);
    for (auto* r : roots_)
        if (r->Name() == first) return rest.empty() ? r : r->Find(rest);
    // Inside a template, paths may also start below its root.
    if (roots_.size() == 1) return roots_[0]->Find(ref);
    return nullptr;
}

Object* SceneBuilder::FindComponent(const std::string& id) const {
    auto it = componentIds_.find(id);
    return it == componentIds_.end() ? nullptr : it->second;
}

// The errors are gathered in the build itself, so that CopyInto() can hand them on with each copy.
std::unique_ptr<DormantBuild> DormantBuild::OfScene(const std::string& file, const Json& json) {
    auto built = std::make_unique<DormantBuild>();
    built->nodes_ = World::Get().BuildDormant(file, [&](Scene& scene) {
        LoadContext ctx(file, &built->errors_);
        SceneBuilder builder(ctx);
        builder.BuildScene(json, scene);
    });
    return built;
}

std::unique_ptr<DormantBuild> DormantBuild::OfTemplate(const NodeTemplate& tmpl) {
    auto built = std::make_unique<DormantBuild>();
    built->nodes_ = World::Get().BuildDormant(tmpl.AssetPath(), [&](Scene& scene) {
        LoadContext ctx(tmpl.AssetPath(), &built->errors_);
        ctx.SetPathSegments({"node"});
        // Giving the template's own path puts it in the chain that TemplateCycle() walks, so a
        // template that names itself directly is found too.
        SceneBuilder builder(ctx, nullptr, tmpl.AssetPath());
        if (tmpl.Source()) builder.BuildOne(*tmpl.Source(), nullptr, &scene);
    });
    return built;
}

// Each copy adds the build's errors to the caller's list, if there is one. The log gets them here
// from the second copy on, since used_ is set only after the first loop.
std::vector<SceneNode*> DormantBuild::CopyInto(SceneNode* parent, Scene* scene, std::vector<LoadError>* errors) const {
    for (const LoadError& e : errors_) {
        if (used_) Log::Error(e.ToString());
        if (errors) errors->push_back(e);
    }
    used_ = true;
    return CopyNodes(*nodes_, parent, scene);
}

// Builds the template's nodes if this is their first use, then copies them under the parent, or
// into the active scene when there is none. Gives null for a template without a source or without
// nodes. A new return between BeginBuild() and EndBuild() would have to call EndBuild() as well.
SceneNode* BuildTemplate(const NodeTemplate& tmpl, SceneNode* parent, std::vector<LoadError>* errors) {
    if (!tmpl.Source()) return nullptr;
    World& w = World::Get();
    w.BeginBuild();
    std::vector<SceneNode*> roots =
        tmpl.Built().CopyInto(parent, parent ? parent->GetScene() : &w.ActiveScene(), errors);
    w.EndBuild();
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace dm
