#pragma once
// Builds nodes from the scene file format, shared by scene files and templates:
//
//   {"nodes": [ {"name": "HUD", "id": "hud", "tag": "...", "layer": 0, "active": true,
//                "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//                "components": [ {"type": "Image", "id": "bar", "enabled": true, ...fields} ],
//                "children": [ ... ],
//                "template": "resources/Cards/Strike.json" } ]}
//
// Nodes are created first; authored fields are applied once every node of the file exists, so
// references resolve whatever their order in the file. References name a node by "#id" or by
// a path of names from the file's root; a component reference takes the component of the
// wanted type on that node, or a component's own "#id".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/LoadContext.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace dm {

class SceneNode;
class NodeTemplate;

class SceneBuilder : public ReferenceResolver {
public:
    explicit SceneBuilder(LoadContext& ctx) : ctx_(ctx) {}
    // The builder of a template met while `outer` builds; the chain of outer builders is how a
    // template that includes itself is caught, and how deep nesting is bounded.
    SceneBuilder(LoadContext& ctx, const SceneBuilder* outer, std::string templatePath)
        : ctx_(ctx), outer_(outer), templatePath_(std::move(templatePath)), depth_(outer ? outer->depth_ : 0) {}

    // Nodes nest at most this deep, templates included; deeper ones are an error, not built.
    static constexpr int kMaxDepth = 64;

    // Builds a whole scene file's nodes as roots of `scene`.
    void BuildScene(const Json& file, Scene& scene);
    // Builds one node entry (a template's) under `parent`, or at the root of `scene`.
    SceneNode* BuildOne(const Json& entry, SceneNode* parent, Scene* scene);
    const std::vector<SceneNode*>& Roots() const { return roots_; }

    SceneNode* FindNode(const std::string& ref) const override;
    Object* FindComponent(const std::string& id) const override;

private:
    struct PendingFields {
        Object* target;
        const Json* fields;
        std::vector<std::string> place;
    };
    SceneNode* BuildNode(const Json& entry, SceneNode* parent, Scene* scene);
    void BuildComponents(const Json& list, SceneNode& node);
    void ApplyPending();

    // "a.json -> b.json -> a.json" when `path` is already being built, else empty.
    std::string TemplateCycle(const std::string& path) const;

    LoadContext& ctx_;
    const SceneBuilder* outer_ = nullptr;
    std::string templatePath_;
    int depth_ = 0;
    std::vector<SceneNode*> roots_;
    std::map<std::string, SceneNode*> nodeIds_;
    std::map<std::string, Object*> componentIds_;
    std::vector<PendingFields> pending_;
    std::vector<std::shared_ptr<const Json>> keepAlive_;
};

// A file's nodes built once, out of the world (World::BuildDormant), with the errors that build
// reported. Each use copies them (NodeCopy.h) instead of reading the file again.
class DormantBuild {
public:
    // Builds a scene file's nodes, or a template's one node.
    static std::unique_ptr<DormantBuild> OfScene(const std::string& file, const Json& json);
    static std::unique_ptr<DormantBuild> OfTemplate(const NodeTemplate& tmpl);

    // Copies the roots under `parent`, or as roots of `scene`, inside a build of the world. The
    // errors of the file are reported to `errors` and the log on every use, as building the
    // file each time would.
    std::vector<SceneNode*> CopyInto(SceneNode* parent, Scene* scene, std::vector<LoadError>* errors) const;
    // What building the file reported.
    const std::vector<LoadError>& Errors() const { return errors_; }

private:
    std::unique_ptr<Scene> nodes_;
    std::vector<LoadError> errors_;
    mutable bool used_ = false;  // the first use's errors were logged by the build itself
};

// Puts a copy of a template into the world, creating and enabling its behaviours
// (World::Instantiate).
SceneNode* BuildTemplate(const NodeTemplate& tmpl, SceneNode* parent, std::vector<LoadError>* errors = nullptr);

}  // namespace dm
