#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace art {

namespace fs = std::filesystem;
using Node = const xmlNode*;

/// A fault in a drawing or in the kit; its message starts with the file and the line.
class Fault : public std::runtime_error {
public:
    Fault(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// A parsed SVG file with an index of its ids.
class SvgFile {
public:
    explicit SvgFile(const fs::path& path);

    Node Root() const { return xmlDocGetRootElement(document.get()); }
    Node Find(const std::string& id) const;
    const std::vector<Node>& StyleSheets() const { return styleSheets; }
    const std::string& Stem() const { return stem; }

    static const SvgFile& Of(Node node) { return *static_cast<const SvgFile*>(node->doc->_private); }
    /// "file:line", for messages.
    static std::string Where(Node node);

    SvgFile(const SvgFile&) = delete;
    SvgFile& operator=(const SvgFile&) = delete;

private:
    void Index(Node node);

    std::string fileName;
    std::string stem;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
    std::map<std::string, Node> ids;
    std::vector<Node> styleSheets;
};

std::string_view NameOf(Node node);
std::vector<Node> ChildrenOf(Node node);
/// Empty if the attribute is absent.
std::string Attribute(Node node, const char* name);
/// Names come without their namespace prefix.
void ForEachAttribute(Node node, const std::function<void(std::string_view name, const std::string& value)>& visit);
std::string TextOf(Node node);
bool HasClass(Node node, std::string_view name);
bool IsPiece(Node node);
bool IsMark(Node node);

/// The numbers at the start of a list separated by spaces or commas.
std::vector<double> ParseNumbers(const std::string& text);
/// Exactly `count` numbers, or none if the attribute is absent.
std::vector<double> Numbers(Node node, const char* attribute, size_t count);
/// At most six decimals and no trailing zeros.
std::string FormatNumber(double value);

/// The SVG files in a folder and below it, sorted.
std::vector<fs::path> FindSvgFiles(const fs::path& folder);

}  // namespace art
