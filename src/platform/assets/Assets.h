#pragma once
// The asset store: loads data assets from files under the assets folder, once each, and owns
// them for the life of the program. JSON files name their type ({"type": "Card", ...fields});
// other files (pictures, sounds) load by extension through registered loaders.
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/object/LoadContext.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Assets {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a relative asset path names, or nothing (with an error) when the path is
    // absolute or leaves the assets folder.
    static std::optional<std::filesystem::path> Resolve(const std::string& relative, LoadContext& ctx);

    // Loads (or returns the loaded) asset; wanted may be null to accept any type. Errors go to
    // the context and the result is null.
    static DataAsset* Load(const std::string& relative, const TypeInfo* wanted, LoadContext& ctx);
    template <class T>
    static T* Load(const std::string& relative);
    // Reads the file of an asset again (a JSON file: a data asset or a template). When it has no
    // error and the asset is loaded, the loaded asset takes what the file now says, each field as
    // a fresh load would set it (a template builds anew when next used); pointers to it stay
    // good. With errors (appended to `errors`) the loaded asset stays as it was.
    static bool Reload(const std::string& relative, std::vector<LoadError>& errors);
    // Builds an asset authored inline ({"type": ..., fields}) inside another file.
    static DataAsset* LoadInline(const Json& j, const TypeInfo* wanted, LoadContext& ctx);
    // The parsed JSON of a file, read once and again only when the file changed on disk.
    static std::shared_ptr<const Json> ReadJson(const std::string& relative, LoadContext& ctx);
    // The same for a path already resolved; safe on any thread, reports through `error`.
    static std::shared_ptr<const Json> ReadJsonFile(const std::string& relative, const std::filesystem::path& full,
                                                    std::string& error);
    // Applies every member of `fields` (but the reserved keys) to the object's authored fields.
    static bool ApplyFields(Object& target, const Json& fields, LoadContext& ctx,
                            std::initializer_list<const char*> reserved);

    using FileLoader = std::function<std::unique_ptr<DataAsset>(const std::filesystem::path& file, LoadContext& ctx)>;
    using Placeholder = std::function<std::unique_ptr<DataAsset>()>;
    // A placeholder, when given, stands in for a file of this kind that is missing or broken
    // (after the error is reported), so the game goes on with something visible.
    static void RegisterLoader(const std::string& extension, FileLoader loader, Placeholder placeholder = {});

    // Whether pictures' pixels and sounds' samples are decoded as they load (the default). A run
    // that draws nothing turns it off: a picture then reads only its header (its size, and the
    // limits checked there) and a sound decodes its samples when first asked for them.
    static void SetDecodeOnLoad(bool decode);
    static bool DecodeOnLoad();

    // Forgets every asset (tests); asset pointers held elsewhere become invalid.
    static void Clear();
};

// Loads every asset of a folder under assets/resources/ by name, in sorted file-name order. A
// missing folder yields nothing, as an empty one does.
class Resources {
public:
    // At most `limit` files, the first in name order; a folder holding more is an error.
    static std::vector<DataAsset*> LoadAll(const std::string& folder, const TypeInfo* wanted,
                                           std::vector<LoadError>* errors = nullptr,
                                           std::size_t limit = std::numeric_limits<std::size_t>::max());
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max()) {
        std::vector<T*> out;
        for (auto* a : LoadAll(folder, &RuntimeTypeOf(typeid(T)), nullptr, limit))
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
};

template <class T>
T* Assets::Load(const std::string& relative) {
    LoadContext ctx(relative, nullptr);
    return dynamic_cast<T*>(Load(relative, &RuntimeTypeOf(typeid(T)), ctx));
}

}  // namespace dm
