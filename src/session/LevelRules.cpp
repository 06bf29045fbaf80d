// SPDX-License-Identifier: MIT
#include "session/LevelRules.h"

#include "core/event/BoundEvent.h"
#include "core/text/CompositeFormat.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeInfo.h"
#include "core/registry/TypeRegistry.h"
#include "events/CounterConditionEvent.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "session/BasicGameEvents.h"
#include "session/LevelManager.h"
#include "store/StoreCounterCondition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace Management {

using Engine::Component;
using Engine::ContentProblem;
using Engine::SceneObject;

namespace {

// The JSON pointer of an object in its scene file, from its place among its parent's children.
std::string PointerOf(const SceneObject& object, const std::vector<std::unique_ptr<SceneObject>>& roots) {
    const SceneObject* parent = object.parent();
    // A root has no parent, so its place is counted in the scene's root list. The index must match
    // the order in the file. The second child of the first root becomes "/objects/0/children/1":
    // the recursion writes the parent's pointer first and this object's step is appended to it.
    const auto& siblings = parent ? parent->children() : roots;
    size_t index = 0;
    while (index < siblings.size() && siblings[index].get() != &object) ++index;
    return (parent ? PointerOf(*parent, roots) + "/children/" : std::string("/objects/")) + std::to_string(index);
}

// Extends the object's own pointer with the component's position in that object's list, so the
// third component of the first root is "/objects/0/components/2". Comparison is by address, since
// an object may carry several components of one type.
std::string PointerOf(const Component& c, const std::vector<std::unique_ptr<SceneObject>>& roots) {
    const auto& list = c.gameObject().components();
    size_t index = 0;
    while (index < list.size() && list[index].get() != &c) ++index;
    return PointerOf(c.gameObject(), roots) + "/components/" + std::to_string(index);
}

// Walks depth first and visits a parent before its children, in list order. FindComponent depends
// on this order to decide which match comes first.
void EachObject(const std::vector<std::unique_ptr<SceneObject>>& list, const std::function<void(const SceneObject&)>& visit) {
    for (const auto& o : list) {
        visit(*o);
        EachObject(o->children(), visit);
    }
}

template <class T>
T* FindComponent(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    T* found = nullptr;
    // The walk cannot be stopped early, so the test on found keeps the first match and later
    // objects are visited without effect. The result is null when no object has a T.
    EachObject(roots, [&found](const SceneObject& o) {
        if (!found) found = o.GetComponent<T>();
    });
    return found;
}

// Every listener configured on the components of the scene.
void EachListener(const std::vector<std::unique_ptr<SceneObject>>& roots,
                  const std::function<void(const Engine::ConfiguredListener&)>& visit) {
    EachObject(roots, [&visit](const SceneObject& o) {
        for (const auto& c : o.components()) {
            const Engine::TypeInfo* type = Engine::TypeRegistry::Global().TypeOf(*c);
            // A component whose type is not registered, or has no cast, is passed over: without
            // its TypeInfo there is no list of events to read.
            if (!type || !type->cast) continue;
            // The event accessors take an untyped pointer to the concrete component, so the
            // Component pointer goes through the type's own cast first. Passing c.get() directly
            // could give a wrong address where the base does not lie at the start of the object.
            void* self = type->cast(c.get());
            for (const auto& e : type->events)
                if (const Engine::BoundEventBase* event = e.address(self))
                    for (const auto& l : event->Configured()) visit(l);
        }
    });
}

// The object a listener's target is, or is on.
const Engine::Object* TargetObject(const Engine::ConfiguredListener& l) {
    const Engine::Object* t = l.targetObject.Get();
    // A listener may name a component or the scene object itself. Both are reduced to the scene
    // object so that callers can compare targets by address. A target that is not set fails the
    // cast and comes back as null.
    if (const auto* c = dynamic_cast<const Component*>(t)) return &c->gameObject();
    return t;
}

// The operation's name alone is not enough, since another component could offer one of the same
// name. The target object must also carry a BasicGameEvents component for the listener to count as
// a goal or a loss.
bool Calls(const Engine::ConfiguredListener& l, std::string_view operation) {
    if (!l.operation || l.operation->name != operation) return false;
    const auto* target = dynamic_cast<const SceneObject*>(TargetObject(l));
    return target && target->GetComponent<Events::Game::BasicGameEvents>();
}

std::optional<LevelRules::Grid::Container> ContainerOf(const Engine::Transform* t) {
    if (!t) return std::nullopt;
    const auto* grid = t->gameObject().GetComponent<Engine::GridLayoutGroup>();
    const auto* rect = t->gameObject().GetComponent<Engine::RectTransform>();
    if (!grid || !rect) return std::nullopt;
    // The anchored y position is negated to give a distance down from the top, so -40 becomes 40.
    // The column count is held to at least 1 because Needed divides by it.
    return LevelRules::Grid::Container{-rect->anchoredPosition().y, grid->cellSize().y, grid->spacing().y,
                                       std::max(grid->constraintCount(), 1)};
}

std::string Plural(int n, const char* one, const char* many) { return fmt::format("{} {}", n, n == 1 ? one : many); }

} // namespace

// Items are dealt in groups of five, three to the triple grid and two to the double one, and the
// taller grid decides the height. With count 7, items 0, 1, 2, 5 and 6 go to the triple grid and 3
// and 4 to the other. At three columns the five items fill (5 + 2) / 3 = 2 rows; with top 10,
// cells of 100 and spacing 20 that is 10 + 200 + 20 = 230. A grid with no items adds no height,
// not even its top offset.
float LevelRules::Grid::Needed(int count) const {
    int inTriple = 0;
    for (int i = 0; i < count; ++i)
        if (i % 5 < 3) ++inTriple;
    const auto height = [](const Container& c, int items) {
        const int rows = (items + c.columns - 1) / c.columns;
        return rows == 0 ? 0.0f : c.top + static_cast<float>(rows) * c.cellHeight + static_cast<float>(rows - 1) * c.spacing;
    };
    return std::max(height(triple, inTriple), height(doubleRow, count - inTriple));
}

std::optional<LevelRules::Grid> LevelRules::GridOf(const LevelManager& manager,
                                                   const std::vector<std::unique_ptr<SceneObject>>& roots) {
    const auto triple = ContainerOf(manager.tripleContainer.Get());
    const auto doubleRow = ContainerOf(manager.doubleContainer.Get());
    if (!triple || !doubleRow) return std::nullopt;
    // The triple container's parent is taken as the scroll content. The dereference is valid here
    // because ContainerOf returned a value, which it does not do for a null transform.
    const SceneObject* content = manager.tripleContainer.Get()->gameObject().parent();
    const auto* rect = content ? content->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    Grid g{*triple, *doubleRow, rect->sizeDelta().y, PointerOf(*rect, roots) + "/sizeDelta"};
    return g;
}

// Gathers facts and reports nothing. Build index 0 fills home_, any other index appends a Level,
// and Finish judges them together once the scenes have been read. Facts are copied out as values
// and pointer strings, so no reference into roots is kept after the call.
void LevelRules::Scene(int buildIndex, const std::string& path, const std::vector<std::unique_ptr<SceneObject>>& roots,
                       const Engine::ContentLibrary& library) {
    if (buildIndex == 0) {
        const LevelManager* manager = FindComponent<LevelManager>(roots);
        if (!manager) return;
        Home h;
        h.path = path;
        h.pointer = PointerOf(*manager, roots);
        h.firstLevelSceneID = manager->firstLevelSceneID;
        h.levelCount = manager->levelCount;
        // Without a level data asset dataPath stays empty, and Finish takes an empty dataPath as
        // the sign to skip its comparisons with the data.
        if (const auto& data = manager->levelDataCollection) {
            h.dataPath = library.PathOf(data.get());
            for (const LevelData& d : data->levels) h.dataWorms.push_back(d.Worms());
        }
        h.grid = GridOf(*manager, roots);
        home_ = std::move(h);
        return;
    }
    Level level;
    level.buildIndex = buildIndex;
    level.path = path;
    const SceneObject* wormManager = nullptr;
    // Looks at root objects only, so a nested "WormManager" is not found. When several roots bear
    // the name, the last one is used.
    for (const auto& r : roots)
        if (r->name() == "WormManager") wormManager = r.get();
    // One pass collects three facts. The goal and lose flags stay set once a listener has matched.
    // Worms are counted by their "Increase" listeners aimed at the WormManager object, so an
    // object with two such listeners counts as two worms. The root must be found before this pass,
    // as the listeners are compared with it.
    EachListener(roots, [&](const Engine::ConfiguredListener& l) {
        level.goal = level.goal || Calls(l, "CompleteGame");
        level.lose = level.lose || Calls(l, "GameOver");
        if (wormManager && l.operation && l.operation->name == "Increase" && TargetObject(l) == wormManager) ++level.worms;
    });
    // A root of the right name without a CounterConditionEvent leaves wormManager false, so Finish
    // treats it as having no counter. Its pointer is still recorded further down, which lets the
    // problem be placed on that object.
    if (const auto* counter = wormManager ? wormManager->GetComponent<Events::CounterConditionEvent>() : nullptr) {
        level.wormManager = true;
        level.counterPointer = PointerOf(*counter, roots);
        level.condition = counter->condition;
        level.counterType = counter->type;
    }
    if (const auto* store = wormManager ? wormManager->GetComponent<Store::StoreCounterCondition>() : nullptr) {
        level.stored = true;
        level.storePointer = PointerOf(*store, roots);
        const std::string scene = std::filesystem::path(path).stem().string();
        // Builds the key from the configured format, with {0} the store's key and {1} the scene
        // file's name without folder or extension. Key "3" with "Progress_{0}" gives "Progress_3".
        level.progressKey = Engine::CompositeFormat::Apply(store->keyFormat, {std::string_view(store->key), std::string_view(scene)});
    }
    level.wormManagerPointer = wormManager ? PointerOf(*wormManager, roots) : "";
    levels_.push_back(std::move(level));
}

// Must run after the Scene calls, since it compares what they gathered. It checks the home scene's
// counts and grid height first, then the scenes folder, then the levels one by one. Without a home
// record it returns at once, and the folder and level checks are skipped too.
void LevelRules::Finish(const Engine::GameContent& content, std::vector<ContentProblem>& out) {
    if (!home_) return;
    const Home& h = *home_;
    const int scenes = static_cast<int>(content.scenePaths().size());
    // Levels are the scenes from firstLevelSceneID to the end of the build list. Six scenes with a
    // first ID of 2 make four levels, at build indices 2 to 5. A first ID past the end would give
    // a negative number, so the count stops at 0.
    const int levelCount = std::max(scenes - h.firstLevelSceneID, 0);
    const std::string range =
        levelCount == 0 ? std::string("none") : fmt::format("build index {} to {}", h.firstLevelSceneID, scenes - 1);

    // The build list is the one list of levels; everything else that counts them must agree with it.
    if (h.levelCount > 0 && h.levelCount != levelCount)
        out.push_back({h.path, h.pointer + "/levelCount",
                       fmt::format("levelCount is {} but build.json lists {} ({}): the level grid {}; leave levelCount "
                                   "out and the grid counts the build list's levels",
                                   h.levelCount, Plural(levelCount, "level scene", "level scenes"), range,
                                   h.levelCount + 1 == levelCount ? fmt::format("leaves out level {}", levelCount)
                                   : h.levelCount < levelCount ? fmt::format("leaves out levels {} to {}", h.levelCount + 1, levelCount)
                                                             : std::string("shows levels that have no scene")),
                       false});
    // A positive levelCount on the manager decides how many items the grid shows, even where it
    // disagrees with the build list. Zero means the build list's count is used. The data and
    // height checks below work with this number.
    const int shown = h.levelCount > 0 ? h.levelCount : levelCount;
    // With 5 entries for 7 levels the problem names level 6, the first without an entry. With 9
    // entries for 7 it points at "/levels/7", the zero-based place of the first surplus entry,
    // while the text calls it entry 8.
    if (!h.dataPath.empty() && static_cast<int>(h.dataWorms.size()) < shown)
        out.push_back({h.dataPath, "/levels",
                       fmt::format("{} for {} in build.json: level {} has no entry and is missing from the grid; add "
                                   "one {{ \"worms\": N }} per level",
                                   Plural(static_cast<int>(h.dataWorms.size()), "level entry", "level entries"),
                                   Plural(shown, "level", "levels"), h.dataWorms.size() + 1)});
    else if (!h.dataPath.empty() && static_cast<int>(h.dataWorms.size()) > shown)
        out.push_back({h.dataPath, "/levels/" + std::to_string(shown),
                       fmt::format("{} for {} in build.json: entry {} and later belong to no level scene",
                                   Plural(static_cast<int>(h.dataWorms.size()), "level entry", "level entries"),
                                   Plural(shown, "level", "levels"), shown + 1),
                       true});
    if (h.grid) {
        // The exact height is compared, but the message rounds it up, so a need of 812.5 is shown
        // as 813 and a height copied from the message is enough.
        const float needed = h.grid->Needed(shown);
        if (h.grid->contentHeight < needed)
            out.push_back({h.path, h.grid->contentPointer,
                           fmt::format("the level grid's content is {:g} pixels high but its {} items need {:g}: the last "
                                       "row cannot be scrolled to",
                                       h.grid->contentHeight, shown, std::ceil(needed))});
    }
    // A scene file that the build list leaves out cannot be loaded: a level added to scenes/ but not listed.
    std::set<std::string> listed(content.scenePaths().begin(), content.scenePaths().end());
    // Passing the error code makes a scenes folder that is absent or cannot be opened skip this
    // check instead of throwing.
    std::error_code ec;
    const auto folder = content.directory() / "scenes";
    if (std::filesystem::is_directory(folder, ec)) {
        std::vector<std::string> unlisted;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            if (e.path().extension() == ".json") {
                // Paths are compared as text, so the build list has to spell them as "scenes/"
                // plus the file name. Subfolders are not searched.
                const std::string path = "scenes/" + e.path().filename().string();
                if (!listed.count(path)) unlisted.push_back(path);
            }
        // Directory iteration has no defined order; sorting makes the problems come out in the
        // same order on each run.
        std::sort(unlisted.begin(), unlisted.end());
        for (const auto& path : unlisted)
            out.push_back({"build.json", "/scenes",
                           fmt::format("{} is not in the scene list: no level or button can load it; add \"{}\" to "
                                       "\"scenes\"",
                                       path, path)});
    }

    // Maps each progress key to the first level seen with it. The pointers lead into levels_,
    // which must not grow while this loop runs.
    std::map<std::string, const Level*> keys;
    for (const Level& l : levels_) {
        // Scenes before the first level, such as other menu scenes, are held to none of the level
        // rules. This also guarantees that number is at least 1, which the entry index below
        // needs.
        if (l.buildIndex < h.firstLevelSceneID) continue;
        const int number = l.buildIndex - h.firstLevelSceneID + 1;
        if (!l.goal)
            out.push_back({l.path, "",
                           fmt::format("level {} has no goal: nothing calls GameEventsManager.CompleteGame, so it cannot be "
                                       "won (place templates/Goal.json)",
                                       number)});
        if (!l.lose)
            out.push_back({l.path, "",
                           fmt::format("level {} has no way to lose: nothing calls GameEventsManager.GameOver (spikes, "
                                       "water, a hammer or a fall-out area)",
                                       number),
                           true});
        // Without a counter there is no condition to compare and the rest of the loop is skipped,
        // including the progress key, so this level's key is not entered in keys either.
        if (!l.wormManager) {
            out.push_back({l.path, l.wormManagerPointer,
                           fmt::format("level {} has no worm counter: a root object \"WormManager\" with a "
                                       "CounterConditionEvent counts its worms",
                                       number)});
            continue;
        }
        // The comparison with the worm count is made for these three condition types; a counter of
        // another type passes without a report.
        const bool counts = l.counterType == Events::ConditionType::LongerEqual ||
                            l.counterType == Events::ConditionType::Longer || l.counterType == Events::ConditionType::Equal;
        // The count at which the condition is first met. Longer with condition 4 needs a fifth
        // worm, while the other two types are met at 4. With a reach of 5, a level of 4 worms can
        // never meet it and a level of 6 meets it one worm early.
        const int reach = l.counterType == Events::ConditionType::Longer ? l.condition + 1 : l.condition;
        if (counts && reach > l.worms)
            out.push_back({l.path, l.counterPointer + "/condition",
                           fmt::format("the worm counter's condition is {} but level {} places {}: it can never be met",
                                       l.condition, number, Plural(l.worms, "worm", "worms"))});
        else if (counts && reach < l.worms)
            out.push_back({l.path, l.counterPointer + "/condition",
                           fmt::format("the worm counter's condition is {} but level {} places {}: it is met before "
                                       "every worm is collected",
                                       l.condition, number, Plural(l.worms, "worm", "worms")),
                           true});
        const size_t entry = static_cast<size_t>(number - 1);
        // A level past the end of the data is skipped here because the entry count check has
        // already reported it.
        if (!h.dataPath.empty() && entry < h.dataWorms.size() && h.dataWorms[entry] != l.worms)
            out.push_back({h.dataPath, fmt::format("/levels/{}/worms", entry),
                           fmt::format("level {} has {} in its level data but {} places {}", number,
                                       Plural(h.dataWorms[entry], "worm", "worms"), l.path, l.worms)});
        const std::string expected = "Progress_" + std::to_string(number);
        // A level without a store has an empty key. Leaving the loop here keeps that key out of
        // the map, where two such levels would look as if they shared one.
        if (!l.stored) {
            out.push_back({l.path, l.wormManagerPointer,
                           fmt::format("level {}'s worms are never stored: WormManager has no StoreCounterCondition "
                                       "(\"key\": \"{}\", \"keyFormat\": \"Progress_{{0}}\")",
                                       number, number)});
            continue;
        }
        // The key is entered before it is compared with the expected one, so a correctly keyed
        // level still claims its key and a later level using it can be told whose it is. The first
        // holder stays in the map when the key is already taken.
        const auto [other, fresh] = keys.emplace(l.progressKey, &l);
        if (l.progressKey == expected) continue;
        // Names the clash where one is known. Level 2 storing as "Progress_3" is told that the key
        // is level 3's; if level 4 then uses the same key, it is told the path of level 2's scene.
        std::string whose;
        if (!fresh) whose = fmt::format(", which {} also uses: the two overwrite each other's worms", other->second->path);
        else if (l.progressKey.starts_with("Progress_"))
            whose = fmt::format(", which is level {}'s", l.progressKey.substr(std::string("Progress_").size()));
        out.push_back({l.path, l.storePointer + "/key",
                       fmt::format("level {} stores its worms as \"{}\"{}; the level grid reads \"{}\": set \"key\": "
                                   "\"{}\" with \"keyFormat\": \"Progress_{{0}}\"",
                                   number, l.progressKey, whose, expected, number)});
    }
}

} // namespace Management
