#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brackwood {

/// A fault in a scene or asset file. Its message names the file, the line and the field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a data file, which knows where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    /// `shownName` is what errors call the file. Throws `LoadError`.
    static Node ReadFile(const std::filesystem::path& path, const std::string& shownName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These fail when the node is of another kind. Nothing at all passes for an empty list or map.
    const std::string& Text() const;
    const std::vector<Node>& List() const;
    /// A map's values, each with its `key`.
    const std::vector<Node>& Entries() const;

    const Node* Find(std::string_view wanted) const;
    Node* Find(std::string_view wanted);
    /// Fails when the key is missing.
    const Node& At(std::string_view wanted) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(const std::string& message) const;
    /// The message, after the file, the line and the key, as `Fail` gives it.
    std::string Where(const std::string& message) const;

    Kind kind = Kind::Null;
    /// The key under which this value, or the list that holds it, stands.
    std::string key;
    std::string text;
    std::vector<Node> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace Brackwood
