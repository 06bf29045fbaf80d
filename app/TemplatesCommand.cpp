// SPDX-License-Identifier: MIT
#include "TemplatesCommand.h"

#include "core/registry/Json.h"
#include "core/registry/ValueType.h"
#include "core/scene/ContentFileCache.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace Perch {

namespace fs = std::filesystem;
using Engine::Json;

namespace {

// Lists a game's templates with what each one places and where it is used. RunTemplatesCommand
// first walks the scenes and templates to gather placements, then reads each chosen template again
// and has Describe turn it and the gathered counts into text. The walk must be complete before the
// first description, since a template may be placed in a file that sorts after it. Descriptions
// are collected and printed together at the end, while problems go to stderr as they are found.
std::vector<std::string> JsonFiles(const fs::path& game, const char* folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // A game without this folder yields an empty list, not an error.
    if (!fs::is_directory(game / folder, ec)) return out;
    // The error-code forms keep the walk from throwing on a folder it cannot open; it ends there
    // with the paths found so far. Paths are relative to the game and use forward slashes, so they
    // can be compared with the paths written in placements.
    for (fs::recursive_directory_iterator it(game / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && !it->is_directory(ec))
            out.push_back(it->path().lexically_relative(game).generic_string());
    // Directory order is unspecified, so sorting keeps the output the same from run to run and
    // settles which file FindTemplate meets first.
    std::sort(out.begin(), out.end());
    return out;
}

/// Where each template is placed, and the keys its placements set.
struct Placements {
    // The maps are keyed by template path. A file is listed once however often it places the
    // template, while `count` takes each placement: three in one scene give a count of 3 and one
    // file.
    std::map<std::string, std::set<std::string>> files;
    std::map<std::string, std::set<std::string>> keys;
    std::map<std::string, int> count;

    // Results add up over calls, one for each file. The "template" key is left out because it
    // names the template and overrides nothing, so a placement with no other key creates no entry
    // in `keys`.
    void Collect(const Json& value, const std::string& file) {
        Engine::ForEachPlacement(value, [&](const Json& entry, const std::string& path) {
            files[path].insert(file);
            ++count[path];
            for (auto it = entry.begin(); it != entry.end(); ++it)
                if (it.key() != "template") keys[path].insert(it.key());
        });
    }
};

// Lists at most `most` items in sorted order, then says how many are left: 10 items with a limit
// of 8 end in " and 2 more", while exactly 8 are written out in full.
std::string Joined(const std::set<std::string>& items, size_t most) {
    std::string out;
    size_t n = 0;
    for (const auto& i : items) {
        if (n == most) return out + fmt::format(" and {} more", items.size() - most);
        out += (n++ ? ", " : "") + i;
    }
    return out;
}

// The file must hold an object under "object"; RunTemplatesCommand checks this before it calls.
std::string Describe(const std::string& path, const Json& file, const Placements& placements) {
    std::string text = path + "\n";
    const std::string purpose = file.value("purpose", "");
    text += "  " + (purpose.empty() ? std::string("(no \"purpose\" in the file)") : purpose) + "\n";
    const Json& object = file["object"];
    std::set<std::string> components;
    if (auto list = object.find("components"); list != object.end() && list->is_array())
        for (const auto& c : *list)
            if (c.is_object() && c.contains("component") && c["component"].is_string()) components.insert(c["component"].get<std::string>());
    std::set<std::string> children;
    // A child without a name shows as "(a template)" if it is a placement and as "?" otherwise.
    // The set merges equal labels, so two unnamed placements appear as one.
    if (auto list = object.find("children"); list != object.end() && list->is_array())
        for (const auto& c : *list)
            if (c.is_object()) children.insert(c.value("name", c.contains("template") ? "(a template)" : "?"));
    text += fmt::format("  places \"{}\"", object.value("name", "?"));
    if (!components.empty()) text += " with " + Joined(components, 8);
    if (!children.empty()) text += "; children " + Joined(children, 8);
    text += "\n";
    // These are the object's remaining keys; components and children have been described above.
    std::set<std::string> own;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != "components" && it.key() != "children") own.insert(it.key());
    if (!own.empty()) text += "  sets " + Joined(own, 20) + "\n";
    // Collect fills `files` and `count` together, so a path found in one is present in the other
    // and at() cannot throw. `keys` needs its own lookup, since placements may override nothing.
    if (auto n = placements.count.find(path); n != placements.count.end()) {
        text += fmt::format("  placed {} time{} in {}", n->second, n->second == 1 ? "" : "s", Joined(placements.files.at(path), 4));
        if (auto k = placements.keys.find(path); k != placements.keys.end() && !k->second.empty())
            text += ", setting " + Joined(k->second, 20);
        text += "\n";
    } else {
        text += "  placed nowhere yet\n";
    }
    return text;
}

constexpr const char* kOverrides =
    "A placement {\"template\": FILE, ...} places the template's object; its other keys replace the object's own:\n"
    "name, tag, layer, active, position, rotation, scale and components (all of them); its children come after\n"
    "the template's.\n";

} // namespace

// Accepts the path from the game folder or the bare file name, so "templates/Crate.json" and
// "Crate" both match. If two subfolders hold the same name, the first in sorted order wins.
std::optional<std::string> FindTemplate(const fs::path& game, const std::string& name) {
    for (const auto& path : JsonFiles(game, "templates"))
        if (path == name || fs::path(path).stem() == name) return path;
    return std::nullopt;
}

int RunTemplatesCommand(const CommandLine& cl) {
    if (cl.words.size() > 1) {
        CommandFailed("templates", "unexpected argument \"" + cl.words[1] + "\"", 2);
        std::fputs("usage: perch templates [options] [NAME]\n", stderr);
        return 2;
    }
    const fs::path game = cl.Get("game", "game");
    std::error_code ec;
    if (!fs::is_directory(game / "templates", ec))
        return CommandFailed("templates", "no templates folder in " + fs::absolute(game).string(), 1);
    // The walk over placements reads the templates it then describes: each is read from disk once.
    Engine::ContentFileCache files(game);
    // The library is given a pointer to the cache, so the cache is declared first and destroyed
    // last.
    Engine::ContentLibrary library(game);
    library.ReadThrough(&files);
    Placements placements;
    // Templates are walked as well as scenes because a template can place other templates.
    for (const char* folder : {"scenes", "templates"})
        for (const auto& path : JsonFiles(game, folder)) {
            // Problems met here are dropped: a broken scene only adds no placements, and a broken
            // template is reported below if it is among those described.
            std::vector<Engine::ContentProblem> ignored;
            if (auto j = library.ReadJson(path, ignored)) placements.Collect(*j, path);
        }
    std::vector<std::string> paths = JsonFiles(game, "templates");
    if (!cl.words.empty()) {
        const auto found = FindTemplate(game, cl.words[0]);
        if (!found) {
            std::vector<std::string> names;
            for (const auto& p : paths) names.push_back(fs::path(p).stem().string());
            return CommandFailed("templates", "no template \"" + cl.words[0] + "\" in " + game.string() + "/templates" +
                                                  Engine::DidYouMean(cl.words[0], names),
                                 1);
        }
        // Only the list to describe is narrowed; the placements still cover the whole game.
        paths = {*found};
    }
    std::string out = kOverrides;
    int status = 0;
    for (const auto& path : paths) {
        std::vector<Engine::ContentProblem> problems;
        const auto file = library.ReadJson(path, problems);
        if (!file || !file->is_object() || !file->contains("object") || !(*file)["object"].is_object()) {
            // A file that parsed but has the wrong shape brings no problem of its own, so one is
            // added; otherwise the reader's own messages are kept.
            if (problems.empty()) problems.push_back({path, "", "a template holds one object in \"object\""});
            std::fputs(Engine::ProblemLines(problems).c_str(), stderr);
            // One bad template sets the exit status to 1 but does not stop the others from being
            // described.
            status = 1;
            continue;
        }
        out += "\n" + Describe(path, *file, placements);
    }
    std::fputs(out.c_str(), stdout);
    return status;
}

} // namespace Perch
