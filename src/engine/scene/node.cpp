/*
 * Loads YAML into a tree of plain nodes that carry their key, file and line, so that later code
 * can report a fault where it was written. The parser's own nodes and exceptions stay inside this
 * code: reading converts everything at once, and syntax errors become the same error type as
 * faults found later. The accessors check the kind at each use, and a null value counts as an
 * empty list or map.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace Brackwood {
namespace {

/// Also what stops an alias that holds itself.
constexpr int kMaxDepth = 100;

Node Convert(const YAML::Node& source, Node node, int depth) {
    if (depth > kMaxDepth) node.Fail("nested too deeply");
    if (source.IsScalar()) {
        node.kind = Node::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : source) {
            // Items take the list's key, so a fault in one still names the field. Marks count
            // lines from 0, hence the + 1.
            node.items.push_back(
                Convert(item, {.key = node.key, .file = node.file, .line = item.Mark().line + 1}, depth + 1));
        }
    } else if (source.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& entry : source) {
            Node value{.key = entry.first.Scalar(), .file = node.file, .line = entry.first.Mark().line + 1};
            if (node.Find(value.key)) value.Fail("is given twice");
            node.items.push_back(Convert(entry.second, std::move(value), depth + 1));
        }
    }
    // A YAML null matches no branch and keeps the default kind.
    return node;
}

}  // namespace

Node Node::ReadFile(const std::filesystem::path& path, const std::string& shownName) {
    std::ifstream stream(path);
    // A directory can open as a stream on some systems, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(path)) throw LoadError(shownName + ": the file cannot be read");
    try {
        return Convert(YAML::Load(stream), {.file = std::make_shared<std::string>(shownName), .line = 1}, 0);
    } catch (const YAML::Exception& failure) {
        throw LoadError(fmt::format("{}:{}: {}", shownName, failure.mark.line + 1, failure.msg));
    }
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const std::vector<Node>& Node::List() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return items;
}

const Node* Node::Find(std::string_view wanted) const {
    const auto& entries = Entries();
    const auto found = std::ranges::find(entries, wanted, &Node::key);
    // The result points into `items`, so adding or erasing entries there invalidates it.
    return found == entries.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view wanted) {
    return const_cast<Node*>(std::as_const(*this).Find(wanted));
}

const Node& Node::At(std::string_view wanted) const {
    const Node* found = Find(wanted);
    if (!found) Fail(fmt::format("the required field '{}' is missing", wanted));
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail("unknown field");
    }
}

void Node::Fail(const std::string& message) const {
    throw LoadError(fmt::format("{}:{}: {}{}", file ? *file : "?", line, key.empty() ? "" : key + ": ", message));
}

}  // namespace Brackwood
