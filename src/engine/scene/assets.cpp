/*
 * Finds asset files under a list of root folders and hands out references to assets that a single
 * shared `Library` owns. A data asset starts as a declaration: the first lookup reads the `.yaml`
 * files of the data folders into a table, and the asset itself is built and filled from its entry
 * when first asked for. Assets with a file loader skip that table and are cached by type and name.
 * The roots must be set before the first data lookup, since the table is built once and `SetRoots`
 * does not reset it.
 */
#include "engine/scene/assets.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/service.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolders[] = {"audio", "data", "items"};

// One entry of a data file. `fields` is a copy of its node, kept so that the asset can be filled
// long after the file was parsed; `loaded` stays empty until then.
struct Declaration {
    const TypeInfo* type;
    Node fields;
    Ref<Asset> loaded;
};

// `owned` is what keeps assets alive; the maps beside it serve to find them again.
struct Library {
    std::vector<fs::path> roots;
    std::vector<std::unique_ptr<Asset>> owned;
    // The type is part of the key, so one file name can be loaded as assets of different types.
    std::map<std::pair<std::type_index, std::string>, Ref<Asset>> files;
    /// Assets written out in place, by where they stand and what they say, so that a file read again reuses them.
    std::map<std::string, Ref<Asset>> inlined;
    std::optional<std::map<std::string, Declaration>> declarations;
};

/// Where an asset written in place stands, and all that it says.
void Describe(const Node& node, std::string& out) {
    out += node.key;
    out += ':';
    out += node.text;
    out += '{';
    for (const Node& item : node.items) Describe(item, out);
    out += '}';
}

// A scalar with key `volume` and text `0.5` adds `volume:0.5{}`. File and line alone would not do,
// as two assets can stand on one line.
std::string PlaceOf(const Node& entry) {
    std::string place = (entry.file ? *entry.file : std::string()) + ':' + std::to_string(entry.line) + ':';
    Describe(entry, place);
    return place;
}

const TypeInfo& AssetType(const Node& entry) {
    const TypeInfo* type = Service<TypeRegistry>().Find(entry.key);
    // The registry also knows components and types that cannot be constructed; neither can be an
    // asset.
    if (!type || !type->construct || type->IsA(typeid(Component))) entry.Fail("unknown asset type");
    return *type;
}

/// A data file maps types to their assets, and each asset's name to its fields.
void Declare(const Node& file, std::map<std::string, Declaration>& declarations) {
    for (const Node& group : file.Entries()) {
        const TypeInfo& type = AssetType(group);
        for (const Node& asset : group.Entries()) {
            const auto [entry, isNew] = declarations.try_emplace(asset.key, Declaration{&type, asset, {}});
            // Names are shared by all types and files, so a second `tap` fails even under another
            // type. The throw ends this file: entries before it stay declared, later ones are not
            // read.
            if (!isNew) asset.Fail("is declared in " + *entry->second.fields.file + " too");
        }
    }
}

std::map<std::string, Declaration>& Declarations() {
    auto& declarations = Service<Library>().declarations;
    if (declarations) return *declarations;
    declarations.emplace();
    for (const char* folder : kDataFolders) {
        for (const std::string& path : Assets::List(folder, ".yaml")) {
            try {
                Declare(Assets::Read(path), *declarations);
            } catch (const LoadError& fault) {
                Log::Error("{}", fault.what());
            }
        }
    }
    return *declarations;
}

}  // namespace

void Assets::SetRoots(std::vector<fs::path> roots) {
    Service<Library>().roots = std::move(roots);
}

fs::path Assets::Resolve(const std::string& path) {
    std::error_code ignored;
    for (const fs::path& root : Service<Library>().roots) {
        // The error code keeps a failed check from throwing; such a root counts as not having the
        // file.
        if (fs::exists(root / path, ignored)) return root / path;
    }
    return {};
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : Service<Library>().roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            // Stored relative to the root, so a file found in two roots is listed once.
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

Node Assets::Read(const std::string& path) {
    return Node::ReadFile(Resolve(path), path);
}

Ref<Asset> Assets::Keep(std::string name, std::unique_ptr<Asset> asset) {
    asset->name = std::move(name);
    // The reference is to the asset and not to its slot, so growth of `owned` does not disturb it.
    return Service<Library>().owned.emplace_back(std::move(asset)).get();
}

void Assets::Destroy(const Ref<Asset>& asset) {
    auto& owned = Service<Library>().owned;
    const auto place = std::ranges::find(owned, asset.Get(), &std::unique_ptr<Asset>::get);
    if (place == owned.end()) return;
    // Taken out first: its destructor may destroy further assets.
    const auto doomed = std::move(*place);
    owned.erase(place);
}

void Assets::Fill(const Ref<Asset>& asset, const TypeInfo& type, const Node& fields) {
    try {
        // The null scope makes a reference to a scene object fail, as the asset outlives scenes.
        type.Read(static_cast<Object*>(asset.Get()), fields, nullptr);
        asset->OnLoaded();
    } catch (...) {
        // A half-filled asset must not stay in `owned`, where `All` would list it.
        Destroy(asset);
        throw;
    }
}

Ref<Asset> Assets::LoadOrThrow(const std::string& name, const std::type_info& type, FileLoader loader) {
    if (loader) {
        Ref<Asset>& cached = Service<Library>().files[{type, name}];
        // The map slot stays valid if the loader loads further assets, and stays empty if it
        // throws, so the next request tries again.
        if (!cached) cached = Keep(name, loader(name));
        return cached;
    }
    const auto found = Declarations().find(name);
    if (found == Declarations().end()) return {};
    Declaration& declaration = found->second;
    if (!declaration.loaded) {
        // Known before it is filled, so that assets may refer to each other.
        declaration.loaded = Keep(name, declaration.type->CreateAs<Asset>());
        Fill(declaration.loaded, *declaration.type, declaration.fields);
    }
    // `type` is not checked for a declared asset; the callers narrow the result with `As`.
    return declaration.loaded;
}

Ref<Asset> Assets::LoadOrLog(const std::string& name, const std::type_info& type, FileLoader loader) {
    try {
        return LoadOrThrow(name, type, loader);
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        return {};
    }
}

Ref<Asset> Assets::FromNode(const Node& node, const std::type_info& type, FileLoader loader) {
    if (node.IsMap() && node.items.size() == 1 && !loader) {
        // A prefab is read at every scene load, and its sounds would otherwise pile up.
        Ref<Asset>& made = Service<Library>().inlined[PlaceOf(node.items[0])];
        if (made) return made;
        const TypeInfo& inlineType = AssetType(node.items[0]);
        const Ref<Asset> asset = Keep(inlineType.name, inlineType.CreateAs<Asset>());
        Fill(asset, inlineType, node.items[0]);
        // Set only after filling succeeds, so a faulty asset is not reused by the next read.
        made = asset;
        return asset;
    }
    const std::string& name = node.Text();
    Ref<Asset> asset;
    try {
        asset = LoadOrThrow(name, type, loader);
    } catch (const std::exception& fault) {
        // Failing through the node ties the message to the place that refers to the asset.
        node.Fail(fault.what());
    }
    if (!asset) node.Fail("there is no asset '" + name + "'");
    return asset;
}

std::vector<std::string> Assets::DeclaredNames(const std::type_info& type) {
    std::vector<std::string> names;
    for (const auto& [name, declaration] : Declarations()) {
        // Subtypes count too, and nothing is loaded to find out.
        if (declaration.type->IsA(type)) names.push_back(name);
    }
    return names;
}

std::vector<Ref<Asset>> Assets::All() {
    std::vector<Ref<Asset>> all;
    for (const auto& asset : Service<Library>().owned) all.emplace_back(asset.get());
    return all;
}

}  // namespace Brackwood
