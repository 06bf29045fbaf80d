// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace Management {
class LevelManager;
}

namespace UI {

class LevelItem;

/// The home screen's view of the selected level: its preview picture, a play button enabled when the worm
/// total meets the level's requirement, and an unlock control shown otherwise.
class LevelStartView : public Engine::Component {
public:
    /// Resource path format of the preview picture; {0} is the level number. Default "Levels/Previews/{0}".
    std::string previewKey = "Levels/Previews/{0}";
    /// Source of the worm achievement and the level data.
    Engine::Ref<Management::LevelManager> levelManager;
    /// Shows the preview picture.
    Engine::Ref<Engine::Image> preview;
    /// Starts the selected level; interactable only when it is unlocked.
    Engine::Ref<Engine::Button> play;
    /// The unlock control; its scene object is active only while the selected level is locked.
    Engine::Ref<Engine::Button> unlock;
    /// Invoked when a locked item is selected.
    Engine::BoundEvent<> OnLockedItem;

    /// The selected item, or null.
    LevelItem* Selected() const;
    void SetSelected(LevelItem* item) { SelectItem(item); }
    /// Makes item the selected one (null: none) and refreshes preview, play and unlock; reselecting the selected
    /// item unselects and selects it again.
    void SelectItem(LevelItem* item);
    /// Starts the selected level; without a selection nothing happens.
    void StartLevel();
    /// Invokes OnLockedItem when the selected level is locked.
    void CheckUnlocked();
    /// Unlocks the selected level for good ("UnlockLevel" + level number) and refreshes the view.
    void Unlock();

    static void Describe(Engine::TypeBuilder<LevelStartView>& t);

private:
    void ShowPreview(int levelID);

    Engine::Ref<LevelItem> selected;
    bool unlocked = false;
};

} // namespace UI
