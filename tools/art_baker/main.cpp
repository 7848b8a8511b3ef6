/*
 * Turns the command line into a call to Bake or Preview and prints the resulting faults to stderr.
 * Returned faults and thrown exceptions end up in the same list, and so does the usage text, so a
 * wrong command line also exits with failure.
 */
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "bake.h"
#include "preview.h"

namespace art {
namespace {

constexpr const char* kUsage =
    "usage: art_baker bake <art dir> <out dir> [--cache <dir>] [--kit <dir>]\n"
    "       art_baker preview <drawing.svg>... -o <out.png> [--show id,id] [--hide id,id] [--guides]\n"
    "                 [--scale <pixels per unit>] [--cache <dir>] [--kit <dir>]";

struct CommandLine {
    std::string command;
    std::vector<fs::path> paths;
    fs::path output;
    fs::path kit;
    fs::path cache = fs::path(g_get_user_cache_dir()) / "brackwood" / "art";
    PreviewOptions preview;
};

void AddIds(std::set<std::string>& ids, const std::string& list) {
    std::istringstream stream(list);
    for (std::string id; std::getline(stream, id, ',');) ids.insert(id);
}

CommandLine Parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string& word = words[index];
        // Moves the loop's own index on, so the value is not read again as an option or a path. It
        // is taken as it stands, even with a leading dash.
        const auto value = [&]() -> const std::string& {
            if (++index == words.size()) throw std::runtime_error(kUsage);
            return words[index];
        };
        if (index == 0) {
            line.command = word;
        } else if (word == "-o") {
            line.output = value();
        } else if (word == "--kit") {
            line.kit = value();
            // A folder named explicitly must exist, whereas Kit would quietly treat a missing one
            // as empty.
            if (!fs::is_directory(line.kit)) throw Fault(line.kit, "no such folder");
        } else if (word == "--cache") {
            line.cache = value();
        } else if (word == "--show") {
            AddIds(line.preview.show, value());
        } else if (word == "--hide") {
            AddIds(line.preview.hide, value());
        } else if (word == "--scale") {
            // Text that is not a number gives 0, which Run refuses for a preview.
            line.preview.scale = std::strtod(value().c_str(), nullptr);
        } else if (word == "--guides") {
            line.preview.guides = true;
        } else if (word.starts_with('-')) {
            throw std::runtime_error(kUsage);
        } else {
            line.paths.emplace_back(word);
        }
    }
    return line;
}

fs::path FindKitAbove(const fs::path& drawing) {
    // The root directory has no relative part, which ends the climb.
    for (fs::path folder = fs::weakly_canonical(fs::absolute(drawing)); folder.has_relative_path();) {
        folder = folder.parent_path();
        for (const char* kit : {"kit", "assets/art/kit"}) {
            if (fs::is_directory(folder / kit)) return folder / kit;
        }
    }
    return {};
}

std::vector<std::string> Run(const CommandLine& line) {
    if (line.command == "bake" && line.paths.size() == 2) {
        const fs::path kit = line.kit.empty() ? line.paths[0] / "kit" : line.kit;
        return Bake(line.paths[0], line.paths[1], kit, Cache(line.cache));
    }
    if (line.command == "preview" && !line.paths.empty() && !line.output.empty() && line.preview.scale > 0) {
        // The first drawing decides on the kit for all of them.
        const Kit kit(line.kit.empty() ? FindKitAbove(line.paths[0]) : line.kit);
        return Preview(line.paths, line.output, kit, Cache(line.cache), line.preview);
    }
    return {kUsage};
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    std::vector<std::string> faults;
    try {
        // Skips the program's name. Without further words the command stays empty and Run answers
        // with the usage.
        faults = art::Run(art::Parse({argv + 1, argv + argc}));
    } catch (const std::exception& fault) {
        faults = {fault.what()};
    }
    // One fault in the kit is met by every drawing that uses the entry.
    for (const std::string& fault : std::set(faults.begin(), faults.end())) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
