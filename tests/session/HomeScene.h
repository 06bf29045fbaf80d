// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "core/object/CoreTypes.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "platform/storage/PreferencesFile.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/GameContent.h"
#include "core/scene/Resources.h"
#include "platform/render/Sprite.h"
#include "core/registry/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "session/AchievementTarget.h"
#include "session/LevelItem.h"
#include "session/LevelManager.h"
#include "session/LevelSelectionTypes.h"
#include "session/LevelStartView.h"
#include "session/SessionTypes.h"
#include "support/Recorder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Perch::Testing {

/// A home screen made in code: the worm achievement, the start view, the two row containers, an inactive level
/// item template with three worm icons, and the level manager, over a preferences store in a temporary folder.
class HomeSceneTest : public Engine::Testing::RuntimeTest {
protected:
    // Registers the types, opens the preferences in a folder named after the test, and resets the
    // static current level, which an earlier test may have changed. No screen exists until
    // BuildHome is called.
    HomeSceneTest() {
        auto& registry = Engine::TypeRegistry::Global();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterUiTypes(registry);
        Management::RegisterSessionTypes(registry);
        RegisterLevelSelectionTypes(registry);
        // A parameterised test's name ("Name/0") would otherwise make a nested folder whose parent stays behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // For example, "Name/0" becomes "Name-0", which keeps the folder directly under the
        // temporary directory.
        std::replace(name.begin(), name.end(), '/', '-');
        dir = std::filesystem::temp_directory_path() /
              ("perch-home-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
        // The same seed and test name give the same folder, so whatever an interrupted run left
        // there is deleted before the store opens.
        std::filesystem::remove_all(dir);
        store = &runtime.Service<Engine::PreferencesService>()->store();
        Engine::PreferencesFile::Open(*store, dir);
        // The fixture game has a preview for level 3 only.
        Engine::Sprite::RegisterLoader(Engine::AssetLoaders::Global());
        registry.Register<Engine::Sprite>("Sprite");
        runtime.Provide(std::make_unique<Engine::GameContent>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/fixture"));
        Management::LevelManager::currentLevel = 0;
    }
    ~HomeSceneTest() override {
        // The store is detached before its folder is deleted. It belongs to the runtime in the
        // base class and so still exists while this body runs and after it.
        store->Attach(nullptr, {});
        std::filesystem::remove_all(dir);
    }

    /// Closes the store and opens it again from its file, as a new run would.
    void ReopenStore() {
        Engine::PreferencesFile::Open(*store, dir);
    }

    /// Builds the screen; the manager's Awake builds the grid at once. configure may change the manager first.
    void BuildHome(int levelCount, const std::function<void(Management::LevelManager&)>& configure = {}) {
        // A new collection for each call, with level n at index n - 1. It is in place before
        // configure runs, so configure can fill in level data that the grid is built from.
        // levelCount must not be negative, since the cast would turn it into a huge size.
        levels = std::make_shared<Management::LevelDataCollection>();
        levels->levels.resize(static_cast<size_t>(levelCount));

        auto& achievements = runtime.CreateObject("Achievements").AddComponent<Management::Achievements::AchievementManager>();
        // The same name is used for the item's target and the manager's achievementName below.
        // Achievements are found by exact name, so the three have to agree.
        achievements.Achievements().emplace_back("Worms", 0);

        auto& viewObject = runtime.CreateObject("StartView");
        view = &viewObject.AddComponent<UI::LevelStartView>();
        preview = &runtime.CreateObject("Preview", &viewObject).AddComponent<Engine::Image>();
        play = &runtime.CreateObject("Play", &viewObject).AddComponent<Engine::Button>();
        unlock = &runtime.CreateObject("Unlock", &viewObject).AddComponent<Engine::Button>();
        view->preview = preview;
        view->play = play;
        view->unlock = unlock;
        view->OnLockedItem.AddListener(nullptr, [this] { ++lockedEvents; });

        auto& grid = runtime.CreateObject("Grid");
        triple = &runtime.CreateObject("Triple", &grid);
        doubles = &runtime.CreateObject("Double", &grid);

        auto& templateObject = runtime.CreateObject("Item", &grid);
        // Switched off before its components are added and never switched on here, so it serves
        // only as the pattern for the items.
        templateObject.SetActive(false);
        auto& item = templateObject.AddComponent<UI::LevelItem>();
        item.idField = &runtime.CreateObject("Id", &templateObject).AddComponent<Engine::Text>();
        // Each icon gets its own image and the same pair of colours. Icons() tells the states
        // apart by these colours, so the two must differ.
        for (int i = 0; i < 3; ++i) {
            UI::AchievementIcon icon;
            icon.image = &runtime.CreateObject("Worm" + std::to_string(i), &templateObject).AddComponent<Engine::Image>();
            icon.completedColor = {1, 1, 0, 1};
            icon.uncompletedColor = {0.5f, 0.5f, 0.5f, 1};
            item.achievementIcons.push_back(icon);
        }
        auto& target = templateObject.AddComponent<Management::Achievements::AchievementTarget>();
        target.key = "Worms";
        item.target = &target;
        item.startView = view;

        auto& managerObject = runtime.CreateObject("LevelManager");
        // The object is inactive while the component is added and filled in. Otherwise Awake would
        // run inside AddComponent, before the containers, the template and the level data are set.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Management::LevelManager>();
        manager->firstLevelSceneID = 1;
        manager->levelCount = levelCount;
        manager->tripleContainer = &triple->transform();
        manager->doubleContainer = &doubles->transform();
        manager->itemOriginal = &item;
        manager->levelDataCollection = levels;
        manager->achievementName = "Worms";
        manager->achievementManager = &achievements;
        view->levelManager = manager;
        // Runs after the defaults, so it can replace any of them, and before the activation, so
        // that Awake sees the result.
        if (configure) configure(*manager);
        managerObject.SetActive(true);
    }

    // Levels count from 1, so level 1 is at index 0. A level outside the grid, 0 included, makes
    // at() throw. The item itself must still exist, since the result of Get() is not checked.
    UI::LevelItem& Item(int level) { return *manager->levelItems.at(static_cast<size_t>(level - 1)).Get(); }
    int Worms() const { return manager->Achievement()->Count(); }
    /// The looks of an item's icons: C completed, U uncompleted, - hidden.
    std::string Icons(int level) {
        std::string out;
        for (const auto& icon : Item(level).achievementIcons) {
            // Being hidden is tested first, so a hidden icon gives '-' whatever its colour. For
            // the others, any colour but the completed one counts as 'U'. A lit, an unlit and a
            // hidden icon read "CU-".
            if (!icon.image->gameObject().activeSelf()) out += '-';
            else out += icon.image->color() == icon.completedColor ? 'C' : 'U';
        }
        return out;
    }

    std::filesystem::path dir;
    Engine::PreferencesStore* store = nullptr;
    std::shared_ptr<Management::LevelDataCollection> levels;
    // This pointer and those below are null until BuildHome sets them, and they own nothing: the
    // objects belong to the runtime.
    UI::LevelStartView* view = nullptr;
    Engine::Image* preview = nullptr;
    Engine::Button* play = nullptr;
    Engine::Button* unlock = nullptr;
    Engine::SceneObject* triple = nullptr;
    Engine::SceneObject* doubles = nullptr;
    Management::LevelManager* manager = nullptr;
    // Goes up by one for each OnLockedItem event of the start view and is not reset by BuildHome.
    int lockedEvents = 0;
};

} // namespace Perch::Testing
