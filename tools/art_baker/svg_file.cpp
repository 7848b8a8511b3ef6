/*
 * Loads an SVG file with libxml2, indexes its ids and style sheets, and offers helpers to read
 * elements, attributes and numbers. The constructor stores the SvgFile in the document's private
 * field, and through it any node leads back to its file, for messages and for telling files apart.
 * Nodes are plain pointers into the parsed document, so they are valid only while their SvgFile
 * lives. Bad input ends in a Fault that names the place.
 */
#include "svg_file.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace art {
namespace {

const char* AsChars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// Takes over a string that libxml2 allocated for the caller, and frees it. Null, as for an absent
// attribute, becomes an empty string.
std::string Take(xmlChar* text) {
    std::string copy = text ? AsChars(text) : "";
    xmlFree(text);
    return copy;
}

struct FirstError {
    int line = 0;
    std::string message;
};

// The parser goes on after a fault, and only its first complaint points at the cause.
constexpr auto kKeepFirstError = [](void* context, auto error) {
    auto& first = *static_cast<FirstError*>(context);
    if (error->level != XML_ERR_FATAL || !first.message.empty()) return;
    first = {error->line, error->message};
    // Keeps the first line of the message. Without a line break find() gives npos, which erase()
    // would reject, so the size stands in for it.
    first.message.erase(std::min(first.message.find('\n'), first.message.size()));
};

}  // namespace

SvgFile::SvgFile(const fs::path& path) : fileName(path.string()), stem(path.stem().string()) {
    if (!fs::is_regular_file(path)) throw Fault(fileName, "no such file");

    FirstError error;
    // The handler outlasts this call and points at a local variable, so it is taken off again
    // right after parsing.
    xmlSetStructuredErrorFunc(&error, kKeepFirstError);
    // NONET keeps the parser from fetching anything over the network. BIG_LINES keeps line numbers
    // above 65535 right.
    document.reset(xmlReadFile(fileName.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw Fault(fileName + ":" + std::to_string(error.line), error.message);

    // Must come before the first use of Where(), which finds the file name through this pointer.
    document->_private = this;
    if (NameOf(Root()) != "svg") throw Fault(Where(Root()), "the root must be <svg>");
    Index(Root());
}

Node SvgFile::Find(const std::string& id) const {
    const auto found = ids.find(id);
    return found == ids.end() ? nullptr : found->second;
}

std::string SvgFile::Where(Node node) {
    return Of(node).fileName + ":" + std::to_string(xmlGetLineNo(node));
}

// Goes through the tree in document order, so style sheets keep their order, and the second use of
// an id is the one reported.
void SvgFile::Index(Node node) {
    if (NameOf(node) == "style") styleSheets.push_back(node);
    if (const std::string id = Attribute(node, "id"); !id.empty()) {
        const auto [earlier, added] = ids.emplace(id, node);
        if (!added) throw Fault(Where(node), "the id '" + id + "' is already used at " + Where(earlier->second));
    }
    for (Node child : ChildrenOf(node)) Index(child);
}

std::string_view NameOf(Node node) {
    return AsChars(node->name);
}

std::vector<Node> ChildrenOf(Node node) {
    std::vector<Node> children;
    for (Node child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    }
    return children;
}

std::string Attribute(Node node, const char* name) {
    return Take(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
}

void ForEachAttribute(Node node, const std::function<void(std::string_view, const std::string&)>& visit) {
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const std::string_view name = AsChars(attribute->name);
        // "xlink:href" is passed on as "href". Without a colon find() gives npos, and npos + 1 is
        // 0, so the whole name stays.
        visit(name.substr(name.find(':') + 1), Take(xmlNodeListGetString(node->doc, attribute->children, 1)));
    }
}

std::string TextOf(Node node) {
    return Take(xmlNodeGetContent(node));
}

// Compares whole words: "piece hidden" has the class "piece", "pieces" does not.
bool HasClass(Node node, std::string_view name) {
    const std::string classes = Attribute(node, "class");
    if (classes.empty()) return false;
    std::istringstream words(classes);
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

bool IsPiece(Node node) {
    return HasClass(node, "piece");
}

bool IsMark(Node node) {
    return HasClass(node, "mark");
}

std::vector<double> ParseNumbers(const std::string& text) {
    std::vector<double> numbers;
    for (const char* next = text.c_str();;) {
        while (*next == ',' || *next == ' ') ++next;
        char* end = nullptr;
        const double number = std::strtod(next, &end);
        // strtod() did not move, so no number starts here. "0 0 10px" gives 0, 0 and 10 and ends
        // at "px".
        if (end == next) return numbers;
        numbers.push_back(number);
        next = end;
    }
}

std::vector<double> Numbers(Node node, const char* attribute, size_t count) {
    const std::string text = Attribute(node, attribute);
    std::vector<double> numbers = ParseNumbers(text);
    // An attribute that is present but empty passes like an absent one and gives no numbers.
    if (!text.empty() && numbers.size() != count) {
        throw Fault(SvgFile::Where(node), std::string(attribute) + " takes " + std::to_string(count) +
                                              (count == 1 ? " number" : " numbers") + ", not '" + text + "'");
    }
    return numbers;
}

std::string FormatNumber(double value) {
    char buffer[64];
    // 2.5 is printed as "2.500000" and cut to "2.5"; 100 becomes "100." and then "100", as the
    // point shields the zeros before it. A tiny negative value ends up as "-0", which is turned
    // into "0".
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::vector<fs::path> FindSvgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // The directory iterator promises no order, so sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace art
