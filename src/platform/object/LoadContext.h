#pragma once
// Where authored values are being read from, so every error names the file, the place in it
// and the reason; and how references inside a file are resolved.
#include <functional>
#include <string>
#include <vector>

namespace dm {

class SceneNode;
class Object;

struct LoadError {
    std::string file;   // path relative to the assets folder
    std::string place;  // JSON pointer into the file ("/nodes/2/components/0/mana"), or "line L, column C"
    std::string reason;
    std::string ToString() const;
};

// Resolves node references of one file: "#id" (a node's or component's "id") or a path of
// node names from the file's root ("HUD/LifeBar").
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual SceneNode* FindNode(const std::string& ref) const = 0;
    virtual Object* FindComponent(const std::string& id) const = 0;
};

class LoadContext {
public:
    LoadContext(std::string file, std::vector<LoadError>* errors, const ReferenceResolver* refs = nullptr)
        : file_(std::move(file)), errors_(errors), refs_(refs) {}

    const std::string& File() const { return file_; }
    const ReferenceResolver* References() const { return refs_; }
    std::vector<LoadError>* Sink() const { return errors_; }
    void SetReferences(const ReferenceResolver* refs) { refs_ = refs; }

    // Reports an error at the current place.
    void Error(const std::string& reason);
    void ErrorAt(const std::string& place, const std::string& reason);
    std::string Place() const;
    const std::vector<std::string>& PathSegments() const { return path_; }
    void SetPathSegments(std::vector<std::string> path) { path_ = std::move(path); }
    int ErrorCount() const { return errors_ ? static_cast<int>(errors_->size()) : 0; }

    // Scoped descent into a member or an element.
    class Scope {
    public:
        Scope(LoadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.path_.push_back(std::move(segment)); }
        ~Scope() { ctx_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& ctx_;
    };
    Scope In(std::string segment) { return Scope(*this, std::move(segment)); }
    Scope In(std::size_t index) { return Scope(*this, std::to_string(index)); }

private:
    std::string file_;
    std::vector<std::string> path_;
    std::vector<LoadError>* errors_;
    const ReferenceResolver* refs_;
};

}  // namespace dm
