// SPDX-License-Identifier: MIT
#include "core/scene/GameContent.h"

#include "core/log/Log.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/ValueType.h"
#include "core/scene/ContentFileCache.h"
#include "core/scene/ContentPlace.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/Template.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace Engine {

// Loads a game folder, hands its scenes to the runtime, and checks a folder's content without
// running it. LoadGame reads build.json, gives the content to the runtime and registers a function
// per listed scene that loads the scene file when called. CheckGame and CheckContentFile instead
// load through a library of their own at Complete depth and return the problems. Both ways use
// LocateProblems to turn JSON pointers into lines, columns and object names.
GameContent::GameContent(std::filesystem::path dir) : library_(std::move(dir)) {}

// Finds the settings through the GameContent service; without one it answers a shared empty
// object, so callers can look up keys either way. The reference may point into the service, so it
// must not be kept longer than the game.
const Json& GameContent::Settings() {
    static const Json empty = Json::object();
    const GameContent* g = Service<GameContent>();
    return g ? g->settings_ : empty;
}

// Gathers several faults in one pass, but stops at once when the file is missing, cannot be parsed
// or is not an object. An entry's index goes into its pointer, so a number given as the third
// scene is reported at "/scenes/2".
std::vector<ContentProblem> GameContent::ReadBuildSettings() {
    const std::string file = "build.json";
    std::vector<ContentProblem> problems;
    if (library_.Missing(file)) {
        // Named by the folder tried: a command run outside the repository looks for game/ where it stands.
        std::error_code ec;
        const std::string folder = std::filesystem::absolute(library_.root(), ec).lexically_normal().string();
        const bool isFolder = std::filesystem::is_directory(library_.root(), ec);
        return {{file, "",
                 (isFolder ? "\"" + folder + "\" is not a game folder: it has no build.json"
                           : "no game folder \"" + folder + "\"") +
                     " (the game folder is given with --game DIR)"}};
    }
    std::optional<Json> j = library_.ReadJson(file, problems);
    if (!j) return problems;
    if (!j->is_object()) return {{file, "", "expected an object with \"scenes\", got " + DescribeJson(*j)}};
    std::vector<std::string> scenes;
    auto list = j->find("scenes");
    if (list == j->end() || !list->is_array()) problems.push_back({file, "/scenes", "expected an array of scene files"});
    else
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].is_string()) scenes.push_back((*list)[i].get<std::string>());
            else problems.push_back({file, "/scenes/" + std::to_string(i), "expected a scene file path"});
        }
    auto settings = j->find("settings");
    if (settings != j->end() && !settings->is_object()) problems.push_back({file, "/settings", "expected an object"});
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != "scenes" && it.key() != "settings")
            problems.push_back({file, "/" + it.key(), "unknown key \"" + it.key() + "\"" + DidYouMean(it.key(), {"scenes", "settings"})});
    // Settings that are an object are kept even when something else in the file is at fault, while
    // scenes_ is set only when there is no problem, so a faulty list is not taken over in part.
    if (settings != j->end() && settings->is_object()) settings_ = *settings;
    if (!problems.empty()) return problems;
    scenes_ = std::move(scenes);
    return problems;
}

// A scene is known by its file's stem, "scenes/Level1.json" as "Level1". The registered function
// holds a copy of path but a plain pointer to this object, so the GameContent must live as long as
// scenes may be loaded. Any problem, a warning included, makes the function answer false.
void GameContent::RegisterScenes(SceneManager& scenes) {
    for (const std::string& path : scenes_) {
        scenes.AddBuildScene(std::filesystem::path(path).stem().string(), [this, path](SceneBuilder& builder) {
            SceneLoader loader(library_);
            std::vector<ContentProblem> problems = loader.LoadScene(path, builder);
            LocateProblems(problems, library_.root());
            ReportProblems(problems);
            lastLoadProblems_ = std::move(problems);
            return lastLoadProblems_.empty();
        });
    }
}

// On a fault the located problems are added to the caller's list, null is answered and the runtime
// is left untouched. Otherwise the runtime owns the content and the returned pointer only borrows
// it.
GameContent* LoadGame(const std::filesystem::path& dir, Runtime& runtime, std::vector<ContentProblem>& problems) {
    auto content = std::make_unique<GameContent>(dir);
    std::vector<ContentProblem> read = content->ReadBuildSettings();
    LocateProblems(read, dir);
    if (!read.empty()) {
        problems.insert(problems.end(), read.begin(), read.end());
        return nullptr;
    }
    GameContent& added = runtime.Provide(std::move(content));
    added.RegisterScenes(runtime.scenes());
    return &added;
}

namespace {
// Content files under a folder of the game, sorted. Entries that cannot be examined (a symbolic link loop, a folder
// without permission) are listed too, so that loading them reports why; nothing here throws.
std::vector<std::string> FilesIn(const std::filesystem::path& root, const std::string& folder,
                                 const std::function<bool(const std::string& extension)>& wanted) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(root / folder, ec)) return out;
    std::filesystem::recursive_directory_iterator it(root / folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        // is_directory answers false when the status cannot be read, which is what keeps such
        // entries in the list.
        if (it->is_directory(statusError)) continue;
        if (wanted(it->path().extension().string()))
            out.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every template path placed by an object entry in value.
void CollectPlacements(const Json& value, std::set<std::string>& out) {
    ForEachPlacement(value, [&out](const Json&, const std::string& path) { out.insert(path); });
}

// Runs the types' own checks over a loaded tree; pointer is the object's place in its file.
void CheckTree(const SceneObject& object, const std::string& file, const std::string& pointer,
               std::vector<ContentProblem>& out) {
    // Positions are appended to pointer as the tree is walked: the second component of the first
    // child of "/objects/2" is checked as "/objects/2/children/0/components/1".
    for (size_t i = 0; i < object.components().size(); ++i) {
        const Component& c = *object.components()[i];
        const TypeInfo* type = TypeRegistry::Global().TypeOf(c);
        if (!type || type->configurationChecks.empty() || !type->cast) continue;
        std::vector<ContentProblem> faults;
        // The checks take an untyped pointer, so the component is first converted to its own type,
        // whose address may differ from that of its Component base.
        const void* self = type->cast(const_cast<Component*>(&c));
        for (const auto& check : type->configurationChecks) check(self, faults);
        const std::string place = pointer + "/components/" + std::to_string(i);
        for (ContentProblem& f : faults) {
            // A check gives its pointer relative to the component, such as "/target"; the file and
            // the leading part are filled in here.
            f.file = file;
            f.pointer = place + f.pointer;
            out.push_back(std::move(f));
        }
    }
    for (size_t i = 0; i < object.children().size(); ++i)
        CheckTree(*object.children()[i], file, pointer + "/children/" + std::to_string(i), out);
}
} // namespace

void LocateProblems(std::vector<ContentProblem>& problems, const std::filesystem::path& dir) {
    ContentFileCache files(dir);
    LocateProblems(problems, files);
}

void LocateProblems(std::vector<ContentProblem>& problems, ContentFileCache& files) {
    // A file that cannot be read was reported where it was loaded; here it only goes unlocated.
    std::vector<ContentProblem> unread;
    // An unnamed placement goes by its template's object name, else by the template's path.
    std::map<std::string, std::string> templateNames;
    const auto templateName = [&](const std::string& path) -> std::string {
        auto it = templateNames.find(path);
        if (it != templateNames.end()) return it->second;
        std::string name = path;
        if (const Json* j = files.Document(path, unread); j && j->is_object()) {
            const auto object = j->find("object");
            if (object != j->end() && object->is_object()) {
                const auto named = object->find("name");
                if (named != object->end() && named->is_string() && !named->get<std::string>().empty())
                    name = named->get<std::string>();
            }
        }
        // The answer is remembered even when it is just the path, so a template is looked up at
        // most once per call.
        return templateNames.emplace(path, std::move(name)).first->second;
    };
    const auto locate = [&](ProblemPlace& p) {
        // An empty pointer means the whole file, so such a problem keeps the line it came with.
        if (p.pointer.empty()) return;
        const std::string* t = files.Text(p.file, unread);
        if (!t || t->empty()) return;
        const ContentPlace place = ContentPlace::Find(*t, p.pointer, templateName);
        p.line = place.line;
        p.column = place.column;
        p.objects = place.objects;
    };
    for (ContentProblem& p : problems) {
        locate(p);
        for (auto& chain : p.placements)
            for (ProblemPlace& step : chain) locate(step);
    }
}

// The folder a path starts with decides how it is loaded: "templates/" as a template, "data/" as
// whatever type the file names, the rest as a scene. The library is new for each call, so nothing
// remembered from an earlier load hides a change on disk. files is declared before library, which
// holds a pointer to it and so must be destroyed first.
std::vector<ContentProblem> CheckContentFile(const std::filesystem::path& dir, const std::string& path) {
    ContentFileCache files(dir);
    ContentLibrary library(dir);
    library.SetLoadDepth(AssetLoaders::Depth::Complete);
    library.ReadThrough(&files);
    std::vector<ContentProblem> problems;
    if (path.starts_with("templates/")) {
        library.LoadTemplate(path, problems);
    } else if (path.starts_with("data/")) {
        library.Load(path, nullptr, problems);
    } else {
        SceneBuilder builder;
        SceneLoader loader(library);
        problems = loader.LoadScene(path, builder);
    }
    LocateProblems(problems, files);
    return problems;
}

std::vector<ContentProblem> CheckGame(const std::filesystem::path& dir, SceneListRules* rules,
                                      const std::vector<GameCheck>& checks) {
    ContentFileCache files(dir);
    return CheckGame(files, rules, checks);
}

// Goes from the listed scenes to the templates nothing places, the data files and the files of the
// installed loaders, then runs the rules and checks that need the whole game. Faults gather in
// all, and a failed load does not stop the later steps.
std::vector<ContentProblem> CheckGame(ContentFileCache& files, SceneListRules* rules,
                                      const std::vector<GameCheck>& checks) {
    const std::filesystem::path& dir = files.root();
    GameContent content(dir);
    content.library().SetLoadDepth(AssetLoaders::Depth::Complete);
    content.library().ReadThrough(&files);
    std::vector<ContentProblem> all = content.ReadBuildSettings();
    std::set<std::string> placed;
    for (size_t i = 0; i < content.scenePaths().size(); ++i) {
        const std::string& path = content.scenePaths()[i];
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dir / path, ec)) {
            // Named where the list names it: the build list is what needs mending.
            all.push_back({"build.json", "/scenes/" + std::to_string(i), "no scene file \"" + path + "\""});
            continue;
        }
        SceneBuilder builder;
        SceneLoader loader(content.library());
        std::vector<ContentProblem> problems = loader.LoadScene(path, builder);
        // The tree is checked further only after a load without problems, where root r stands for
        // entry r under "/objects". What CheckTree finds goes into all, not into problems, so it
        // does not keep the rules from running.
        if (problems.empty()) {
            for (size_t r = 0; r < builder.roots().size(); ++r)
                CheckTree(*builder.roots()[r], path, "/objects/" + std::to_string(r), all);
            if (rules) rules->Scene(static_cast<int>(i), path, builder.roots(), content.library());
        }
        for (auto& p : problems) all.push_back(std::move(p));
        placed.insert(loader.placedTemplates().begin(), loader.placedTemplates().end());
    }
    // A template that scene files place may name objects of those scenes, so it is checked where it is placed, in
    // each listed scene; a scene file left out of the build list still keeps its templates from a check alone.
    // Each folder is listed once, and its files taken by extension where they are wanted.
    std::map<std::string, std::vector<std::string>> listings;
    // "templates" and "data" are asked for both as JSON and as loader files, so the unfiltered
    // listing is kept and the extension tested per call.
    const auto filesIn = [&](const std::string& folder, const std::function<bool(const std::string&)>& wanted) {
        auto it = listings.find(folder);
        if (it == listings.end())
            it = listings.emplace(folder, FilesIn(dir, folder, [](const std::string&) { return true; })).first;
        std::vector<std::string> out;
        for (const std::string& path : it->second)
            if (wanted(std::filesystem::path(path).extension().string())) out.push_back(path);
        return out;
    };
    const auto json = [](const std::string& ext) { return ext == ".json"; };
    // Templates are searched too, so one placed only inside another template also counts as
    // placed.
    for (const char* folder : {"scenes", "templates"})
        for (const std::string& path : filesIn(folder, json)) {
            std::vector<ContentProblem> ignored;
            if (const Json* j = files.Document(path, ignored)) CollectPlacements(*j, placed);
        }
    for (const std::string& path : filesIn("templates", json))
        if (!placed.count(path))
            if (auto t = content.library().LoadTemplate(path, all); t && t->prototype())
                CheckTree(*t->prototype(), path, "/object", all);
    for (const std::string& path : filesIn("data", json)) content.library().Load(path, nullptr, all);
    // Every image and other loaded file is decoded once, so a damaged one is found here rather than in play.
    const auto loaded = [&content](const std::string& ext) { return content.library().loaders().Find(ext) != nullptr; };
    for (const char* folder : {"sprites", "sounds", "resources", "data", "templates"})
        for (const std::string& path : filesIn(folder, loaded)) content.library().Load(path, nullptr, all);
    if (rules) rules->Finish(content, all);
    for (const GameCheck& check : checks) check(content, all);
    // An asset or template placed by several scenes reports its problems with each; list each once, with every
    // placement.
    MergeRepeatedProblems(all);
    // Comes after merging, so a repeated fault is looked up once.
    LocateProblems(all, files);
    return all;
}

// Calls visit for an entry before the entries below it: a scene placing A with B among its
// children gives A, then B. An entry whose "template" is not a string is not visited, but its
// children are still walked. Other keys are not followed, so a "template" inside a component's
// values is no placement.
void ForEachPlacement(const Json& value, const std::function<void(const Json& entry, const std::string& path)>& visit) {
    if (value.is_array()) {
        for (const auto& v : value) ForEachPlacement(v, visit);
        return;
    }
    if (!value.is_object()) return;
    for (const char* list : {"objects", "children"}) {
        auto entries = value.find(list);
        if (entries == value.end() || !entries->is_array()) continue;
        for (const auto& e : *entries) {
            if (!e.is_object()) continue;
            if (auto t = e.find("template"); t != e.end() && t->is_string()) visit(e, t->get<std::string>());
            ForEachPlacement(e, visit);
        }
    }
    // A template file keeps its root under "object", so this leads to the children listed there.
    if (auto object = value.find("object"); object != value.end()) ForEachPlacement(*object, visit);
}

} // namespace Engine
