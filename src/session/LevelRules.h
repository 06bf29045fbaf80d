// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/GameContent.h"
#include "events/ConditionType.h"

#include <optional>
#include <string>
#include <vector>

namespace Management {

class LevelManager;

/// The rules of a game of numbered levels that `perch check` holds its scenes to, beyond each component's own
/// checks: the build list is the one list of levels, so the home grid's count and content height, the level data
/// entries and each level's progress key must follow it; every level has a goal, a way to lose, and a worm
/// counter its worms can complete. Each broken rule is a problem at the file and place to mend. A game without a
/// LevelManager in its home scene has no levels and no such rules.
class LevelRules : public Engine::SceneListRules {
public:
    void Scene(int buildIndex, const std::string& path, const std::vector<std::unique_ptr<Engine::SceneObject>>& roots,
               const Engine::ContentLibrary& library) override;
    void Finish(const Engine::GameContent& content, std::vector<Engine::ContentProblem>& out) override;

    /// The height in pixels the home grid's content needs for count items, laid out as LevelManager lays them
    /// (rows of three and two, alternately, in two grids); 0 without a grid.
    struct Grid {
        struct Container {
            float top = 0;
            float cellHeight = 0;
            float spacing = 0;
            int columns = 1;
        };
        Container triple, doubleRow;
        /// The scroll content both grids lie in: its height and where the file sets it.
        float contentHeight = 0;
        std::string contentPointer;
        float Needed(int count) const;
    };
    /// The grid a LevelManager builds, read from its containers; none when it lacks one of its parts.
    static std::optional<Grid> GridOf(const LevelManager& manager, const std::vector<std::unique_ptr<Engine::SceneObject>>& roots);

    /// The home scene's level grid as the last check saw it.
    struct Home {
        std::string path;
        std::string pointer;
        int firstLevelSceneID = 0;
        int levelCount = 0;
        std::string dataPath;
        std::vector<int> dataWorms;
        std::optional<Grid> grid;
    };
    /// One level scene as the last check saw it.
    struct Level {
        int buildIndex = 0;
        std::string path;
        bool goal = false;
        bool lose = false;
        bool wormManager = false;
        std::string wormManagerPointer;
        Events::ConditionType counterType = Events::ConditionType::Longer;
        std::string counterPointer;
        int condition = 0;
        int worms = 0;
        bool stored = false;
        std::string storePointer;
        std::string progressKey;
    };

    /// None when the home scene has no LevelManager.
    const std::optional<Home>& home() const { return home_; }
    const std::vector<Level>& levels() const { return levels_; }

private:
    std::optional<Home> home_;
    std::vector<Level> levels_;
};

} // namespace Management
