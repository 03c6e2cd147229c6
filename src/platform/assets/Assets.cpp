/*
 * Keeps one store of assets found by path and fills it from files. A load goes from the path check
 * in Resolve() to the parsed JSON or a registered loader, then into the store, and after that the
 * fields are set and OnLoaded() is called. Parsed JSON and folder listings are cached by the time
 * stamp on disk. Reload() builds a separate object first and copies it over the loaded one if no
 * error came up, while Resources::LoadAll() goes through Load() file by file.
 */
#include "platform/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/assets/AssetDelivery.h"
#include "platform/base/JsonFile.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/SceneManager.h"

namespace dm {
namespace {
namespace fs = std::filesystem;

// A parsed file with the time stamp it had when read; it is reused while the file on disk still
// has that stamp.
struct CachedJson {
    fs::file_time_type stamp;
    std::shared_ptr<const Json> json;
};

// The state shared by all the static functions here. jsonMutex guards `json` alone, so that
// ReadJsonFile() can run on several threads; the other members have no lock and must not be used
// from two threads at once.
struct Store {
    fs::path root = DECKMARCH_SOURCE_ASSETS;
    std::map<std::string, std::unique_ptr<DataAsset>> byPath;
    std::vector<std::unique_ptr<DataAsset>> inlineAssets;
    struct Loader {
        Assets::FileLoader load;
        Assets::Placeholder placeholder;
    };
    std::map<std::string, Loader> loaders;
    std::map<std::string, CachedJson> json;
    std::mutex jsonMutex;
    // The files of each folder read by Resources::LoadAll, while the folder's time stamp holds.
    struct Listing {
        fs::file_time_type stamp;
        std::vector<std::string> names;
        // By the type asked for and the limit, what a read gave in which every file loaded: a
        // later read would find each in the store and report nothing, so it is not made again.
        std::map<std::pair<const TypeInfo*, std::size_t>, std::vector<DataAsset*>> whole;
    };
    std::map<std::string, Listing> folders;
    std::optional<fs::path> canonicalRoot;
    // Paths to files and folders that were there when resolved: resolving walks every link.
    std::map<std::string, fs::path> resolved;
    bool decodeOnLoad = true;
};
Store& S() {
    static Store s;
    return s;
}
}  // namespace

// Drops what was worked out from the old root. Loaded assets stay in the store under their
// relative paths until Clear().
void Assets::SetRoot(const fs::path& root) {
    S().root = root;
    S().canonicalRoot.reset();
    S().folders.clear();  // they are found from the root
    S().resolved.clear();
}
const fs::path& Assets::Root() { return S().root; }

namespace {
// The root with its links resolved, once: every path is checked against it.
const fs::path& CanonicalRoot() {
    auto& s = S();
    if (!s.canonicalRoot) {
        std::error_code ec;
        s.canonicalRoot = fs::weakly_canonical(s.root, ec);
    }
    return *s.canonicalRoot;
}
}  // namespace

// Checks twice: the path as text must not be absolute or begin with ".." once normalised, and the
// resolved path must lie under the resolved root. "data/../../x" becomes "../x" and fails the
// first check; a link in the folder that points outside it fails the second.
std::optional<fs::path> Assets::Resolve(const std::string& relative, LoadContext& ctx) {
    auto& resolved = S().resolved;
    if (auto known = resolved.find(relative); known != resolved.end()) return known->second;
    fs::path rel(relative);
    if (relative.empty()) {
        ctx.Error("empty asset path");
        return std::nullopt;
    }
    fs::path norm = rel.lexically_normal();
    bool escapes = rel.is_absolute() || norm.empty() || *norm.begin() == "..";
    if (!escapes) {
        std::error_code ec;
        const fs::path& root = CanonicalRoot();
        // A path to nothing yet is resolved as far as it goes, and again next time: what is made
        // there later may be a link.
        fs::path full = fs::canonical(Root() / norm, ec);
        const bool exists = !ec;
        if (!exists) full = fs::weakly_canonical(Root() / norm, ec);
        // Compares whole path components, not characters, so the root "/a/assets" does not match
        // "/a/assets2/x". The path is inside when every component of the root was matched.
        auto [r, f] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
        escapes = r != root.end();
        if (!escapes) {
            if (exists) resolved.emplace(relative, full);
            return full;
        }
    }
    ctx.Error("asset path \"" + relative + "\" leaves the assets folder");
    return std::nullopt;
}

std::shared_ptr<const Json> Assets::ReadJson(const std::string& relative, LoadContext& ctx) {
    auto full = Resolve(relative, ctx);
    if (!full) return nullptr;
    std::string error;
    auto j = ReadJsonFile(relative, *full, error);
    if (!j) ctx.ErrorAt("", error);
    return j;
}

std::shared_ptr<const Json> Assets::ReadJsonFile(const std::string& relative, const fs::path& full,
                                                 std::string& error) {
    std::error_code ec;
    // Taken before the parsing: if the file is written meanwhile, the stored stamp is already out
    // of date and the next call reads the file again.
    auto stamp = fs::last_write_time(full, ec);
    if (ec) {
        error = "file not found";
        return nullptr;
    }
    {
        // Held for the lookup only, so a long parse does not stop other threads. Two of them may
        // parse the same file at once; the one that finishes last leaves its result in the cache.
        std::lock_guard lock(S().jsonMutex);
        auto it = S().json.find(relative);
        if (it != S().json.end() && it->second.stamp == stamp) return it->second.json;
    }
    auto parsed = ParseJsonFile(full, error);
    if (!parsed) return nullptr;
    std::lock_guard lock(S().jsonMutex);
    // Reached only after a good parse, so a broken file is tried again at each call. The text
    // replaced here lives on for as long as someone holds a pointer to it, as a template does.
    S().json[relative] = {stamp, parsed};
    return parsed;
}

// Goes on after a bad key, so one pass reports the errors of all keys and still sets the good
// fields. The result is false when a key is unknown or a read failed; what CheckAuthored() reports
// goes to the context only.
bool Assets::ApplyFields(Object& target, const Json& fields, LoadContext& ctx,
                         std::initializer_list<const char*> reserved) {
    if (!fields.is_object()) {
        ctx.Error(Expected("an object", fields));
        return false;
    }
    bool ok = true;
    const TypeInfo& type = target.Type();
    for (auto& item : fields.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (std::any_of(reserved.begin(), reserved.end(), [&](const char* r) { return key == r; })) continue;
        auto scope = ctx.In(key);
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            ctx.Error("type " + type.name + " has no field \"" + key + "\"");
            ok = false;
            continue;
        }
        // The read stands first in the && so that it also runs when an earlier field has failed.
        ok = f->read(target, value, ctx) && ok;
    }
    target.CheckAuthored(ctx);
    return ok;
}

namespace {
// Creates the object that "type" names, with its defaults and no authored fields yet. A type
// derived from `wanted` is accepted, and a null `wanted` accepts any data asset. Each failure is
// reported and gives null.
std::unique_ptr<DataAsset> MakeAsset(const Json& j, const TypeInfo* wanted, LoadContext& ctx) {
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) {
        ctx.Error("an asset needs a \"type\"");
        return nullptr;
    }
    auto scope = ctx.In("type");
    const TypeInfo* type = TypeRegistry::Find(t->get<std::string>());
    if (!type) {
        ctx.Error("unknown type \"" + t->get<std::string>() + "\"");
        return nullptr;
    }
    if (wanted && !type->IsA(*wanted)) {
        ctx.Error("type " + type->name + " is not a " + wanted->name);
        return nullptr;
    }
    if (!type->factory) {
        ctx.Error("type " + type->name + " cannot be created");
        return nullptr;
    }
    std::unique_ptr<Object> obj = type->factory();
    if (!dynamic_cast<DataAsset*>(obj.get())) {
        ctx.Error("type " + type->name + " is not a data asset");
        return nullptr;
    }
    // The dynamic_cast above has shown that the object is a DataAsset, so ownership can pass to a
    // pointer of that type.
    return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(obj.release()));
}

// Authored values go on after construction, over the defaults.
// `owner` holds `j` when it is a file's parsed text, which a template then shares.
void FillAsset(DataAsset& asset, const Json& j, LoadContext& ctx, const std::shared_ptr<const Json>& owner = nullptr) {
    // A template keeps its "node" entry as JSON and builds nodes from it later, so it has no
    // fields to apply here.
    if (auto* tmpl = dynamic_cast<NodeTemplate*>(&asset)) {
        tmpl->SetSource(j, owner, ctx);
        return;
    }
    Assets::ApplyFields(asset, j, ctx, {"type"});
}
}  // namespace

// Asks the store first, so a path loaded before gives the same object without touching the disk. A
// placeholder is stored like a real asset and is returned from then on, while a load that gives
// null leaves nothing behind and is tried again next time.
DataAsset* Assets::Load(const std::string& relative, const TypeInfo* wanted, LoadContext& ctx) {
    auto& s = S();
    auto it = s.byPath.find(relative);
    if (it != s.byPath.end()) {
        if (wanted && !it->second->Type().IsA(*wanted)) {
            ctx.Error("\"" + relative + "\" is a " + it->second->Type().name + ", not a " + wanted->name);
            return nullptr;
        }
        return it->second.get();
    }
    auto full = Resolve(relative, ctx);
    if (!full) return nullptr;
    std::string ext = full->extension().string();
    // Lower case, so "Icon.PNG" finds the loader registered for ".png".
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);

    std::error_code ec;
    // A file on its way goes to its loader, which may stand in for it until it arrives.
    bool missing = !fs::is_regular_file(*full, ec) && !AssetDelivery::OnItsWay(relative);
    if (missing) {
        ctx.Error("asset \"" + relative + "\" not found");
        // Only an extension whose loader has a placeholder goes on past a missing file.
        auto l = s.loaders.find(ext);
        if (l == s.loaders.end() || !l->second.placeholder) return nullptr;
    }
    // Errors inside the file name the file itself.
    LoadContext fileCtx(relative, ctx.Sink());
    std::unique_ptr<DataAsset> asset;
    std::shared_ptr<const Json> j;
    if (ext == ".json") {
        j = ReadJson(relative, fileCtx);
        if (j) asset = MakeAsset(*j, wanted, fileCtx);
    } else {
        auto l = s.loaders.find(ext);
        if (l == s.loaders.end()) {
            ctx.Error("no loader for \"" + ext + "\" files (\"" + relative + "\")");
            return nullptr;
        }
        asset = missing ? l->second.placeholder() : l->second.load(*full, fileCtx);
        if (!asset && l->second.placeholder) asset = l->second.placeholder();
        // A loader is not told what type is wanted, so its result is checked here; for JSON,
        // MakeAsset() has checked the type before creating the object.
        if (asset && wanted && !asset->Type().IsA(*wanted)) {
            ctx.Error("\"" + relative + "\" is a " + asset->Type().name + ", not a " + wanted->name);
            return nullptr;
        }
    }
    if (!asset) {
        // Tell the referencing file too; the file's own errors are already reported.
        if (ctx.File() != relative) ctx.Error("asset \"" + relative + "\" could not be loaded");
        return nullptr;
    }
    asset->SetName(full->stem().string());
    asset->SetAssetPath(relative);
    DataAsset* raw = asset.get();
    s.byPath[relative] = std::move(asset);  // before filling, so references back to it resolve
    // Errors in the fields are reported but do not undo the load: the asset stays in the store and
    // is returned.
    if (j) FillAsset(*raw, *j, fileCtx, j);
    raw->OnLoaded(fileCtx);
    return raw;
}

// Returns true for a good file that is not loaded yet, without storing anything. For a loaded
// asset all checks run on `fresh` first, so each early return leaves the loaded one untouched.
bool Assets::Reload(const std::string& relative, std::vector<LoadError>& errors) {
    const std::size_t before = errors.size();
    LoadContext ctx(relative, &errors);
    std::shared_ptr<const Json> j = ReadJson(relative, ctx);
    if (!j) return false;
    auto loaded = S().byPath.find(relative);
    DataAsset* asset = loaded == S().byPath.end() ? nullptr : loaded->second.get();
    // Built on the side first, so a broken file changes nothing.
    std::unique_ptr<DataAsset> fresh = MakeAsset(*j, asset ? &asset->Type() : nullptr, ctx);
    if (!fresh) return false;
    FillAsset(*fresh, *j, ctx, j);
    fresh->OnLoaded(ctx);
    // Building the template's nodes brings out errors that would otherwise show only at its first
    // use.
    auto* tmpl = dynamic_cast<NodeTemplate*>(fresh.get());
    if (tmpl && tmpl->Source()) {
        const auto& built = tmpl->Built().Errors();
        errors.insert(errors.end(), built.begin(), built.end());
    }
    // The caller's list may already hold errors, so the count is compared: with two on entry, a
    // third means that this file failed.
    if (errors.size() != before) return false;
    if (!asset) return true;  // read when first used
    // MakeAsset() also lets through a type derived from the loaded one, but the copy below needs
    // both objects to be of the same type.
    if (fresh->Type().cppType != asset->Type().cppType) {
        ctx.Error("is now a " + fresh->Type().name + ", not a " + asset->Type().name +
                  "; the game takes that up when it starts again");
        return false;
    }
    if (auto* kept = dynamic_cast<NodeTemplate*>(asset)) {
        // Setting the source drops the nodes built before, so the next use builds from the new
        // text.
        kept->SetSource(*j, j, ctx);
        return true;
    }
    const CopyMap none;
    // Goes from the type up through its bases, since each lists only its own fields. They are
    // copied into the existing object, so its address does not change.
    for (const TypeInfo* t = &asset->Type(); t; t = t->base)
        for (const FieldInfo& f : t->fields) f.copy(*asset, *fresh, none);
    return true;
}

// Makes a new asset at each call: inline assets are held in a list of their own and are not found
// by path in Load().
DataAsset* Assets::LoadInline(const Json& j, const TypeInfo* wanted, LoadContext& ctx) {
    if (auto name = j.find("name"); name != j.end() && !name->is_string()) {
        auto scope = ctx.In("name");
        ctx.Error(Expected("a text", *name));
        return nullptr;
    }
    auto asset = MakeAsset(j, wanted, ctx);
    if (!asset) return nullptr;
    asset->SetAssetPath(ctx.File() + "#" + ctx.Place());
    asset->SetName(j.value("name", asset->Type().name));
    DataAsset* raw = asset.get();
    S().inlineAssets.push_back(std::move(asset));
    Json fields = j;
    fields.erase("name");
    // "name" has already named the asset. A type without such a field would report it as unknown,
    // so it then gets the copy without it. No owner is passed, so a template copies its node entry
    // instead of sharing it.
    if (!raw->Type().FindField("name")) FillAsset(*raw, fields, ctx);
    else FillAsset(*raw, j, ctx);
    raw->OnLoaded(ctx);
    return raw;
}

// Load() looks the extension up with its dot and in lower case, so it must be given as ".png", not
// "PNG". Registering an extension again replaces its loader and placeholder.
void Assets::RegisterLoader(const std::string& extension, FileLoader loader, Placeholder placeholder) {
    S().loaders[extension] = {std::move(loader), std::move(placeholder)};
}

void Assets::SetDecodeOnLoad(bool decode) { S().decodeOnLoad = decode; }
bool Assets::DecodeOnLoad() { return S().decodeOnLoad; }

// The root, the registered loaders and the decode setting are kept, so loading can start again at
// once.
void Assets::Clear() {
    auto& s = S();
    // The scenes built from the files go first: their nodes point at the assets.
    SceneManager::ForgetBuiltScenes();
    s.byPath.clear();
    s.inlineAssets.clear();
    s.folders.clear();
    s.resolved.clear();
    std::lock_guard lock(s.jsonMutex);
    s.json.clear();
}

std::vector<DataAsset*> Resources::LoadAll(const std::string& folder, const TypeInfo* wanted,
                                           std::vector<LoadError>* errors, std::size_t limit) {
    std::vector<DataAsset*> out;
    std::string rel = "resources/" + folder;
    LoadContext ctx(rel, errors);
    std::optional<fs::path> dir = Assets::Resolve(rel, ctx);
    if (!dir) return out;
    std::error_code ec;
    // A missing folder gives nothing, like an empty one; what that means is the caller's to say.
    const auto stamp = fs::last_write_time(*dir, ec);
    if (ec) return out;
    auto known = S().folders.find(rel);
    // A folder's stamp moves when entries are added or removed, not when a file in it is edited,
    // which is enough for a list of names. An empty listing does not count as known, so such a
    // folder is read again at each call.
    const bool listed = known != S().folders.end() && !known->second.names.empty() && known->second.stamp == stamp;
    if (!listed && !fs::is_directory(*dir, ec)) return out;
    auto& listing = S().folders[rel];
    if (!listed) {
        // Assigning a new listing also empties `whole`, whose results belong to the old names.
        listing = {stamp, {}};
        for (auto& e : fs::directory_iterator(*dir, ec))
            if (e.is_regular_file()) listing.names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes the result the same everywhere and settles
        // which files a limit keeps.
        std::sort(listing.names.begin(), listing.names.end());
    }
    if (auto read = listing.whole.find({wanted, limit}); read != listing.whole.end()) return read->second;
    // With files a, b and c and a limit of 2 this reports the error, and the loop below still
    // loads a and b.
    if (listing.names.size() > limit)
        ctx.Error("holds " + std::to_string(listing.names.size()) + " files, more than the " + std::to_string(limit) +
                  " it may; only the first " + std::to_string(limit) + " in file-name order are loaded");
    for (std::size_t i = 0; i < listing.names.size() && i < limit; ++i) {
        const std::string& n = listing.names[i];
        LoadContext fileCtx(rel + "/" + n, errors);
        if (auto* a = Assets::Load(rel + "/" + n, wanted, fileCtx)) out.push_back(a);
    }
    // Kept only when no file was left out or failed. If four of five files loaded, the next call
    // must go through them again to report the fifth.
    if (listing.names.size() <= limit && out.size() == listing.names.size()) listing.whole[{wanted, limit}] = out;
    return out;
}

}  // namespace dm
