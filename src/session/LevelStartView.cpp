// SPDX-License-Identifier: MIT
#include "session/LevelStartView.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/Resources.h"
#include "session/LevelItem.h"
#include "session/LevelManager.h"

#include "core/text/CompositeFormat.h"


namespace UI {

// Keeps one level item selected and brings the preview, play button and unlock control into line
// with it. SelectItem does the central work: it compares the worm achievement with the item's
// target, stores the answer in unlocked and then loads the picture. Unlock changes the stored
// requirement and selects the same item again, so the view is refreshed along a single path.
LevelItem* LevelStartView::Selected() const { return selected.Get(); }

void LevelStartView::SelectItem(LevelItem* item) {
    // The old item is cleared before the new one is marked. When both are the same item it goes
    // off and on again, and ends up selected.
    if (LevelItem* before = selected.Get()) before->SetSelected(false);
    if (Engine::Image* image = preview.Get(); image && image->sprite()) {
        // The old picture is unloaded while the image still refers to it, then detached. This
        // happens before the null check on item, so selecting nothing also empties the preview.
        Engine::Resources::Unload(image->sprite());
        image->SetSprite(nullptr);
    }
    selected = item;
    if (!item) return;
    item->SetSelected(true);
    const Management::LevelManager* manager = levelManager.Get();
    const auto* achievement = manager ? manager->Achievement() : nullptr;
    const auto* target = item->target.Get();
    // A missing manager, achievement or target counts as locked. With a target of 10, a count of
    // 10 is enough.
    unlocked = achievement && target && achievement->Count() >= target->Target();
    if (Engine::Button* p = play.Get()) p->SetInteractable(unlocked);
    if (Engine::Button* u = unlock.Get()) u->gameObject().SetActive(!unlocked);
    // Listeners run after the selection, the flag and the buttons are up to date, but before the
    // new preview is loaded.
    CheckUnlocked();
    ShowPreview(item->LevelID());
}

void LevelStartView::ShowPreview(int levelID) {
    Engine::Image* image = preview.Get();
    if (!image) return;
    // A malformed format in scene data names no resource.
    const std::optional<std::string> path = Engine::CompositeFormat::TryApply(previewKey, {levelID});
    if (!path) return;
    image->SetSprite(Engine::Resources::Load<Engine::Sprite>(*path));
}

void LevelStartView::StartLevel() {
    if (LevelItem* item = selected.Get()) item->StartLevel();
}

void LevelStartView::CheckUnlocked() {
    // Uses the flag left by the last SelectItem and does not compare the worms again.
    if (!unlocked) OnLockedItem.Invoke();
}

void LevelStartView::Unlock() {
    LevelItem* item = selected.Get();
    if (!item) return;
    const int id = item->LevelID();
    // The preference keeps the unlock beyond this session; the changes below make it count at once
    // in the loaded data and on the item.
    Engine::Preferences::SetInt("UnlockLevel" + std::to_string(id), 1);
    if (Management::LevelManager* manager = levelManager.Get(); manager && manager->levelDataCollection) {
        auto& levels = manager->levelDataCollection->levels;
        // Level numbers start at 1 and the entries at 0, so level 3 clears entry 2. A number
        // outside the data changes no entry.
        if (id >= 1 && static_cast<size_t>(id) <= levels.size()) levels[static_cast<size_t>(id - 1)].required = 0;
    }
    // SelectItem reads the requirement from the item's target, not from the level data, so the
    // level would still show as locked without this line.
    if (auto* target = item->target.Get()) target->SetTarget(0);
    SelectItem(item);
}

void LevelStartView::Describe(Engine::TypeBuilder<LevelStartView>& t) {
    t.Field("selected", &LevelStartView::selected).Doc("The selected level item");
    t.Field("previewKey", &LevelStartView::previewKey).Doc("Resource path format of the preview picture; {0} is the level number. Default \"Levels/Previews/{0}\"");
    t.CheckConfiguration([](const LevelStartView& v, std::vector<Engine::ContentProblem>& faults) {
        Engine::CompositeFormat::CheckWidths(v.previewKey, "/previewKey", faults);
    });
    t.Field("levelManager", &LevelStartView::levelManager).Doc("Source of the worm achievement and the level data");
    t.Field("preview", &LevelStartView::preview).Doc("Shows the preview picture");
    t.Field("play", &LevelStartView::play).Doc("Starts the selected level; interactable only when it is unlocked");
    t.Field("unlock", &LevelStartView::unlock).Doc("The unlock control; its scene object is active only while the selected level is locked");
    t.Event("OnLockedItem", &LevelStartView::OnLockedItem).Doc("Invoked when a locked item is selected");
    t.Field("unlocked", &LevelStartView::unlocked).Doc("Whether the selected level has been unlocked outright");
    // Setting the property goes through SelectItem, so it updates the preview and buttons as well.
    t.Property<&LevelStartView::Selected, &LevelStartView::SetSelected>("Selected").Doc("The selected item, or null");
    t.Operation<&LevelStartView::SelectItem>("SelectItem").Doc("Makes item the selected one (null: none) and refreshes preview, play and unlock; reselecting the selected item unselects and selects it again");
    t.Operation<&LevelStartView::StartLevel>("StartLevel").Doc("Starts the selected level; without a selection nothing happens");
    t.Operation<&LevelStartView::CheckUnlocked>("CheckUnlocked").Doc("Invokes OnLockedItem when the selected level is locked");
    t.Operation<&LevelStartView::Unlock>("Unlock").Doc("Unlocks the selected level for good (\"UnlockLevel\" + level number) and refreshes the view");
}

} // namespace UI
