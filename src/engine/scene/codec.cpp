/*
 * Converts parsed nodes to plain values, points, enumeration indexes and scene objects. Number
 * text must convert as a whole, and a value of the wrong shape or range fails through its node.
 * Object references go through `ResolveObject`, which points also use when they are given by where
 * an object stands. That lookup needs a scope; without one, as in a data asset, it fails before
 * the scope is used.
 */
#include "engine/scene/codec.h"

#include <charconv>
#include <cmath>

#include "engine/core/service.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {
namespace {

template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // Trailing characters fail, so `12px` is not 12; a number too large for the type fails by its
    // error code.
    return result.ec == std::errc() && result.ptr == end;
}

void ReadFloats(const Node& node, float* values, size_t least, size_t most) {
    if (!node.IsList() || node.items.size() < least || node.items.size() > most) {
        node.Fail(least == most ? fmt::format("expected a list of {} numbers", most)
                                : fmt::format("expected a list of {} or {} numbers", least, most));
    }
    // The floats must lie next to each other in memory, as `values` just steps on. Those past the
    // list's end are left as they were.
    for (const Node& item : node.items) ReadPlain(item, *values++);
}

/// Every object below `within` from which `path` leads on, nearest level first; deeper ones only when there is none.
std::vector<SceneObject*> FindBelow(const SceneObject& within, std::string_view path) {
    std::vector<SceneObject*> found;
    if (const auto direct = within.FindChild(path)) return {direct.Get()};
    for (int index = 0; index < within.ChildCount(); ++index) {
        // Children are searched independently, so one branch may match deeper than another.
        for (SceneObject* object : FindBelow(*within.Child(index), path)) found.push_back(object);
    }
    return found;
}

}  // namespace

void ReadPlain(const Node& node, bool& value) {
    if (node.Text() != "true" && node.text != "false") node.Fail("expected true or false");
    value = node.text == "true";
}

void ReadPlain(const Node& node, int& value) {
    if (!Parse(node.Text(), value)) node.Fail("expected a whole number");
}

void ReadPlain(const Node& node, std::uint64_t& value) {
    if (!node.IsList()) {
        if (!Parse(node.Text(), value)) node.Fail("expected a whole number or a list of bits");
        return;
    }
    value = 0;
    for (const Node& item : node.items) {
        const int bit = Decode<int>(item);
        // Shifting a 64-bit value by 64 or more, or by a negative count, is undefined.
        if (bit < 0 || bit > 63) item.Fail("expected a bit from 0 to 63");
        value |= std::uint64_t{1} << bit;
    }
}

void ReadPlain(const Node& node, float& value) {
    // `from_chars` also accepts `inf` and `nan`, hence the second test.
    if (!Parse(node.Text(), value) || !std::isfinite(value)) node.Fail("expected a number");
}

void ReadPlain(const Node& node, std::string& value) {
    value = node.IsNull() ? "" : node.Text();
}

void ReadPlain(const Node& node, Vec2& value) {
    ReadFloats(node, &value.x, 2, 2);
}

void ReadPlain(const Node& node, Vec3& value) {
    ReadFloats(node, &value.x, 2, 3);
}

void ReadPlain(const Node& node, Vec4& value) {
    ReadFloats(node, &value.x, 4, 4);
}

void ReadPlain(const Node& node, Color& value) {
    // Alpha stays 1 when it is left out.
    float channels[4] = {1, 1, 1, 1};
    if (node.IsScalar()) {
        const std::string_view text = node.text;
        bool sound = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
        // For `#c2963f` the pairs start at 1, 3 and 5: 194, 150 and 63, divided by 255, give about
        // 0.76, 0.59 and 0.25. The next start, 7, equals the size and ends the loop.
        for (size_t channel = 0; sound && 1 + channel * 2 < text.size(); ++channel) {
            unsigned byte = 0;
            sound = Parse(text.substr(1 + channel * 2, 2), byte, 16);
            channels[channel] = static_cast<float>(byte) / 255;
        }
        if (!sound) node.Fail("expected a colour such as \"#c2963f\"");
    } else {
        ReadFloats(node, channels, 3, 4);
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadPlain(const Node& node, Rect& value) {
    const auto numbers = Decode<Vec4>(node);
    // `[10, 20, 30, 40]` becomes the corners (10, 20) and (40, 60).
    value = {{numbers.x, numbers.y}, {numbers.x + numbers.z, numbers.y + numbers.w}};
}

void Codec<Vec3>::Read(const Node& node, Scope scope, Vec3& value) {
    if (!node.IsMap()) return ReadPlain(node, value);
    const Node* world = node.Find("world");
    // With `world` present, `local` is not allowed, so the two cannot be mixed.
    node.AllowOnly({world ? "world" : "local", "plus"});
    const Vec3 position = ResolveObject(world ? *world : node.At("local"), scope).Position();
    // `scope` is not null here: `ResolveObject` would have failed already.
    value = world ? Vec3(Vec2(position), scope->Position().z)
                  : Vec3(Vec2(scope->Parent()->ToLocal(position)), scope->LocalPosition().z);
    // A `plus` of two numbers leaves z alone, as the decoded vector starts at zero; a third number
    // shifts it.
    if (const Node* plus = node.Find("plus")) value += Decode<Vec3>(*plus);
}

void Codec<Vec2>::Read(const Node& node, Scope scope, Vec2& value) {
    if (!node.IsMap()) return ReadPlain(node, value);
    value = Decode<Vec3>(node, scope);
}

int ReadChoice(const Node& node, std::string_view names) {
    size_t start = 0;
    for (int index = 0; start < names.size(); ++index) {
        // For `Right` in `Left Right` the first end is 4 and the next start 5; no further space is
        // found, so the end is capped to 10 and the index is 1.
        const size_t end = std::min(names.find(' ', start), names.size());
        if (names.substr(start, end - start) == node.Text()) return index;
        start = end + 1;
    }
    node.Fail(fmt::format("'{}' is not one of: {}", node.text, names));
}

SceneObject& ResolveObject(const Node& node, Scope scope) {
    std::string_view path = node.Text();
    if (!scope) node.Fail("a data asset cannot refer to a scene object");
    auto from = Ref(const_cast<SceneObject*>(scope));
    if (path == ".") return *from;

    // Anchored paths are followed exactly; other text is searched for, outwards from the scope.
    const bool anchored = path.starts_with('/') || path.starts_with("./") || path.starts_with("..");
    if (path.starts_with('/')) {
        while (from->Parent()) from = from->Parent();
        path.remove_prefix(1);
    }
    if (path.starts_with("./")) path.remove_prefix(2);
    while (from && path.starts_with("..")) {
        from = from->Parent();
        // Drops `../`, or just the two characters of a final `..`. Climbing past the top leaves
        // `from` null, and the lookup fails.
        path.remove_prefix(std::min<size_t>(3, path.size()));
    }
    if (anchored && from) {
        // The top is the holder of the scene's roots, which no reference may name.
        const auto found = path.empty() ? from : from->FindChild(path);
        if (found && found->Parent()) return *found;
    }

    for (; from && !anchored; from = from->Parent()) {
        // Each step outwards covers the earlier branch again, plus what lies beside it. Two
        // matches at one step fail at once instead of picking by order or looking further out.
        const auto found = FindBelow(*from, path);
        if (found.size() == 1) return *found[0];
        if (found.size() > 1) node.Fail(fmt::format("'{}' may be {} or {}", path, found[0]->Path(), found[1]->Path()));
    }
    node.Fail(fmt::format("there is no object '{}'", node.text));
}

void FailWrongType(const Node& node, const std::type_info& wanted) {
    const TypeInfo* type = Service<TypeRegistry>().Find(wanted);
    node.Fail(fmt::format("'{}' has no {}", node.text, type ? type->name : "part of the kind that this field takes"));
}

}  // namespace Brackwood
