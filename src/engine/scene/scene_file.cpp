/*
 * Rewrites a file's object list until no include, prefab or override is left. Each object goes
 * through the same recursion: its children first, then its prefab, filled in with arguments and
 * expanded in turn, and last its own fields and overrides laid on top. The outermost writer
 * therefore wins. Nodes keep the file and line where they were written, so a fault in a merged
 * object still points to its source. Files are kept for the length of one call, and a depth limit
 * stops those that hold themselves.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/scene/assets.h"

namespace Brackwood {
namespace {

constexpr int kMaxNesting = 16;

std::optional<Node> Take(Node& map, std::string_view key) {
    Node* found = map.Find(key);
    if (!found) return {};
    Node taken = std::move(*found);
    // `found` points into `items`, so its distance from the start is the index to erase.
    map.items.erase(map.items.begin() + (found - map.items.data()));
    return taken;
}

/// The entry under the key of `like`, added empty when it is missing.
Node& Entry(Node& map, const Node& like) {
    if (Node* found = map.Find(like.key)) return *found;
    map.kind = Node::Kind::Map;
    return map.items.emplace_back(Node{.key = like.key, .file = like.file, .line = like.line});
}

Node* FindNamed(Node& objects, std::string_view name) {
    const auto found = std::ranges::find_if(objects.items, [&](const Node& object) {
        const Node* own = object.Find("name");
        return own && own->text == name;
    });
    return found == objects.items.end() ? nullptr : &*found;
}

/// Puts each argument in the place of its "$name". A field whose argument is empty keeps its default.
void Substitute(Node& node, const Node& arguments) {
    for (Node& item : node.items) {
        if (!item.IsScalar() || !item.text.starts_with('$')) {
            Substitute(item, arguments);
            continue;
        }
        const Node* argument = arguments.Find(std::string_view(item.text).substr(1));
        if (!argument) item.Fail("the prefab has no parameter '" + item.text + "'");
        std::string key = std::move(item.key);
        // The value brings the argument's file and line along, and is not searched again for
        // further "$" names.
        item = *argument;
        // In a map, a null argument blanks the key, which marks the field for removal below; in a
        // list it stays as a null item.
        item.key = argument->IsNull() && node.IsMap() ? "" : std::move(key);
    }
    if (node.IsMap()) std::erase_if(node.items, [](const Node& item) { return item.key.empty(); });
}

void MergeComponents(Node& base, const Node& changes) {
    // Only the components that were there before can match. Two changes of one new type are thus
    // both added, where a search of the grown list would merge the second into the first.
    const size_t inherited = base.List().size();
    base.kind = Node::Kind::List;
    for (const Node& change : changes.List()) {
        if (change.Entries().size() != 1) change.Fail("expected one 'Type: {fields}'");
        const Node& fields = change.items[0];
        // Taken anew for each change, because push_back may have moved the elements.
        const auto end = base.items.begin() + static_cast<std::ptrdiff_t>(inherited);
        const auto same = std::find_if(base.items.begin(), end, [&](const Node& own) { return own.Find(fields.key); });
        if (same == end) {
            base.items.push_back(change);
            continue;
        }
        for (const Node& field : fields.Entries()) Entry(same->items[0], field) = field;
    }
}

void MergeObject(Node& base, const Node& changes) {
    for (const Node& change : changes.Entries()) {
        Node& own = Entry(base, change);
        if (change.key == "components") {
            MergeComponents(own, change);
        } else if (change.key == "children") {
            own.kind = Node::Kind::List;
            // Children are added and not matched by name; changing an inherited child takes an
            // override with its path.
            own.items.insert(own.items.end(), change.items.begin(), change.items.end());
        } else {
            own = change;
        }
    }
}

Node& FindOverridden(Node& object, const Node& change) {
    Node* current = &object;
    // "body/arm" looks for "body" among the children, and then for "arm" among that one's
    // children.
    for (const auto& name : std::filesystem::path(change.key)) {
        Node* children = current->Find("children");
        current = children ? FindNamed(*children, name.string()) : nullptr;
        if (!current) change.Fail("the prefab has no such object");
    }
    return *current;
}

class Expander {
public:
    void ExpandList(Node& objects, int depth) {
        Node expanded{.kind = Node::Kind::List, .key = objects.key, .file = objects.file, .line = objects.line};
        for (const Node& object : objects.List()) {
            if (depth > kMaxNesting) object.Fail("a prefab or an included file holds itself");
            if (const Node* include = object.Find("include")) {
                object.AllowOnly({"include"});
                Node included = ReadReferred(*include, IncludedPath(*include));
                ExpandList(included, depth + 1);
                std::ranges::move(included.items, std::back_inserter(expanded.items));
            } else {
                expanded.items.push_back(Expand(object, depth));
            }
        }
        objects = std::move(expanded);
    }

    Node Expand(Node object, int depth) {
        // Stays at the same depth, because the limit counts files within files and not children
        // within objects.
        if (Node* children = object.Find("children")) ExpandList(*children, depth);
        const auto prefab = Take(object, "prefab");
        if (!prefab) return object;
        if (depth > kMaxNesting) prefab->Fail("a prefab holds itself");

        // Both come out before the merge, or they would land in the result as fields that the
        // builder rejects.
        const auto with = Take(object, "with");
        auto overrides = Take(object, "overrides");
        Node result = Expand(Instantiate(*prefab, with.value_or(Node())), depth + 1);
        MergeObject(result, object);
        if (!overrides) return result;
        for (Node change : overrides->Entries()) {
            if (Node* children = change.Find("children")) ExpandList(*children, depth);
            // Overrides apply in order to the result so far, so one can reach a child that the
            // object itself or an earlier override added.
            MergeObject(FindOverridden(result, change), change);
        }
        return result;
    }

private:
    static std::string IncludedPath(const Node& include) {
        if (include.Text().starts_with('/')) return include.text.substr(1) + ".yaml";
        // From "scenes/D1M/scene.yaml", "../shared/lamps" leads to "scenes/shared/lamps.yaml". The
        // normal form lets different spellings share one entry in `files`.
        return (std::filesystem::path(*include.file).parent_path() / (include.text + ".yaml")).lexically_normal();
    }

    Node Instantiate(const Node& prefab, const Node& with) {
        Node object = ReadReferred(prefab, "prefabs/" + prefab.Text() + ".yaml");
        Node arguments = Take(object, "parameters").value_or(Node());
        for (const Node& argument : with.Entries()) {
            // The prefab's "parameters" are its defaults and also the full list of names: "with"
            // can replace a value but not bring in a new one.
            if (!arguments.Find(argument.key)) argument.Fail("the prefab has no such parameter");
            Entry(arguments, argument) = argument;
        }
        Substitute(object, arguments);
        return object;
    }

    const Node& ReadReferred(const Node& reference, const std::string& path) {
        if (const auto known = files.find(path); known != files.end()) return known->second;
        if (Assets::Resolve(path).empty()) reference.Fail("there is no file " + path);
        return files.emplace(path, Assets::Read(path)).first->second;
    }

    std::map<std::string, Node> files;
};

}  // namespace

Node ReadSceneFile(const std::string& path) {
    Node objects = Assets::Read(path);
    Expander().ExpandList(objects, 0);
    return objects;
}

Node ReadPrefab(const std::string& name) {
    const auto file = std::make_shared<std::string>("prefabs/" + name + ".yaml");
    // Expands as if a scene held an object with just this "prefab" field.
    const Node prefab{.kind = Node::Kind::Scalar, .key = "prefab", .text = name, .file = file};
    return {.kind = Node::Kind::List, .items = {Expander().Expand({.kind = Node::Kind::Map, .items = {prefab}}, 0)}};
}

}  // namespace Brackwood
