#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"

namespace Brackwood {

/// The object from which the references in a file are looked up; null in a data asset.
using Scope = const SceneObject*;

/// The originals of a copied hierarchy, each with its copy.
using Copies = std::unordered_map<const Object*, Object*>;

/// How a field's type is written in a file: `static void Read(const Node&, Scope, V&)`. A type that holds references
/// also has `static void Remap(V&, const Copies&)`, which turns them towards the copies.
template <class V>
struct Codec;

template <class V>
V Decode(const Node& node, Scope scope = nullptr) {
    V value{};
    Codec<V>::Read(node, scope, value);
    return value;
}

template <class V>
void Remap(V& value, const Copies& copies) {
    if constexpr (requires { Codec<V>::Remap(value, copies); }) Codec<V>::Remap(value, copies);
}

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
/// Also a list of the bits to set: `[0, 2]` is 5.
void ReadPlain(const Node& node, std::uint64_t& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Vec2& value);
/// z may be left out, and then keeps its value.
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
/// `[r, g, b]`, `[r, g, b, a]`, "#rrggbb" or "#rrggbbaa".
void ReadPlain(const Node& node, Color& value);
/// `[x, y, width, height]`.
void ReadPlain(const Node& node, Rect& value);

template <class V>
requires requires(const Node& node, V& value) {
    ReadPlain(node, value);
}
struct Codec<V> {
    static void Read(const Node& node, Scope, V& value) { ReadPlain(node, value); }
};

/// A point in a scene may also be where an object stands: `{world: Name}`, or `{local: Name}` in the space of the
/// scope's parent, either with a `plus: [x, y]`. Its z is then the scope's own.
template <>
struct Codec<Vec3> {
    static void Read(const Node& node, Scope scope, Vec3& value);
};

template <>
struct Codec<Vec2> {
    static void Read(const Node& node, Scope scope, Vec2& value);
};

/// The place of the node's text among `names`, which are parted by spaces.
int ReadChoice(const Node& node, std::string_view names);

/// An enumeration is written by name. Declare the names of its values 0, 1, 2... beside it:
/// `constexpr const char* EnumNames(Side) { return "Left Right"; }`, as a friend when it is nested in a class.
template <class V>
requires std::is_enum_v<V>
struct Codec<V> {
    static void Read(const Node& node, Scope, V& value) { value = static_cast<V>(ReadChoice(node, EnumNames(V{}))); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Node& node, Scope scope, std::vector<V>& values) {
        values.clear();
        for (const Node& item : node.List()) values.push_back(Decode<V>(item, scope));
    }
    static void Remap(std::vector<V>& values, const Copies& copies) {
        if constexpr (!std::same_as<V, bool>) {
            for (V& value : values) Brackwood::Remap(value, copies);
        }
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const Node& node, Scope scope, std::optional<V>& value) {
        value = node.IsNull() ? std::nullopt : std::optional(Decode<V>(node, scope));
    }
};

/// The object that a reference in a scene file names: "/From/The/Root", "." or "../Beside", or else a name or path
/// that is looked for below `scope` first, then below each of its ancestors in turn.
SceneObject& ResolveObject(const Node& node, Scope scope);
[[noreturn]] void FailWrongType(const Node& node, const std::type_info& wanted);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Scope scope, Ref<T>& value) {
        value = {};
        if (node.IsNull()) return;
        if constexpr (std::derived_from<T, Asset>) {
            value = Assets::FromNode(node, typeid(T), Assets::FileLoaderOf<T>()).template As<T>();
        } else if constexpr (std::derived_from<T, Component>) {
            value = ResolveObject(node, scope).template GetComponent<T>();
        } else {
            value = &ResolveObject(node, scope);
        }
        if (!value) FailWrongType(node, typeid(T));
    }
    static void Remap(Ref<T>& value, const Copies& copies) {
        if (const auto copy = copies.find(value.Get()); copy != copies.end()) value = static_cast<T*>(copy->second);
    }
};

}  // namespace Brackwood
