#pragma once

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace Brackwood {

/// Data that belongs to the application and outlives scenes: an item, a sound, a sprite.
class Asset : public Object {
public:
    const std::string& Name() const { return name; }

protected:
    /// Runs once its fields are set.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string name;
};

/// An asset that is made from a file of its own and not from a table of fields. `LoadFile` throws on a fault.
template <class T>
concept FileAsset = requires(const std::string& name) {
    T::LoadFile(name);
};

struct Node;
class TypeInfo;

/// The asset folders, and the assets loaded from them. Each asset is loaded once, when it is first asked for.
class Assets {
public:
    /// The folders to look in; an earlier one hides the files of a later one.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    /// The file or folder at a path such as "audio/ui/tap.ogg"; an empty path when there is none.
    static std::filesystem::path Resolve(const std::string& path);
    /// The files with an extension in a folder and below it, in all roots, as sorted paths for `Resolve`.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension);
    /// Parses a YAML file. Throws `LoadError`.
    static Node Read(const std::string& path);

    /// Empty when there is no such data asset; a faulty asset or a missing file is logged as an error too.
    template <class T>
    static Ref<T> Load(const std::string& name) {
        return LoadOrLog(name, typeid(T), FileLoaderOf<T>()).template As<T>();
    }

    /// Every data asset of a type that the files declare.
    template <class T>
    static std::vector<Ref<T>> LoadAll() {
        std::vector<Ref<T>> all;
        for (const std::string& name : DeclaredNames(typeid(T))) {
            if (auto asset = Load<T>(name)) all.push_back(asset);
        }
        return all;
    }

    /// Every asset of a type that is in memory.
    template <class T>
    static std::vector<Ref<T>> Loaded() {
        std::vector<Ref<T>> all;
        for (const Ref<Asset>& asset : All()) {
            if (auto match = asset.template As<T>()) all.push_back(match);
        }
        return all;
    }

    /// An asset made by code. It lives until `Destroy` or the application's end.
    template <class T, class... Args>
    static Ref<T> Create(std::string name, Args&&... args) {
        return Keep(std::move(name), std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
    }
    static void Destroy(const Ref<Asset>& asset);

    // For the readers of data files. Both throw `LoadError`.
    using FileLoader = std::unique_ptr<Asset> (*)(const std::string& name);
    template <class T>
    static FileLoader FileLoaderOf() {
        if constexpr (FileAsset<T>) {
            return [](const std::string& name) -> std::unique_ptr<Asset> { return T::LoadFile(name); };
        } else {
            return nullptr;
        }
    }
    /// The asset that `node` names, or holds as `{Type: {fields}}`.
    static Ref<Asset> FromNode(const Node& node, const std::type_info& type, FileLoader loader);

private:
    static Ref<Asset> Keep(std::string name, std::unique_ptr<Asset> asset);
    static Ref<Asset> LoadOrThrow(const std::string& name, const std::type_info& type, FileLoader loader);
    static Ref<Asset> LoadOrLog(const std::string& name, const std::type_info& type, FileLoader loader);
    static void Fill(const Ref<Asset>& asset, const TypeInfo& type, const Node& fields);
    static std::vector<std::string> DeclaredNames(const std::type_info& type);
    static std::vector<Ref<Asset>> All();
};

}  // namespace Brackwood
