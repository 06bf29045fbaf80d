// SPDX-License-Identifier: MIT
#include "session/LevelStartView.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/Resources.h"
#include "session/LevelItem.h"
#include "session/LevelManager.h"

#include <fmt/format.h>

namespace UI {

LevelItem* LevelStartView::Selected() const { return selected.Get(); }

void LevelStartView::SelectItem(LevelItem* item) {
    if (LevelItem* before = selected.Get()) before->SetSelected(false);
    if (Engine::Image* image = preview.Get(); image && image->sprite()) {
        Engine::Resources::Unload(image->sprite());
        image->SetSprite(nullptr);
    }
    selected = item;
    if (!item) return;
    item->SetSelected(true);
    const Management::LevelManager* manager = levelManager.Get();
    const auto* achievement = manager ? manager->Achievement() : nullptr;
    const auto* target = item->target.Get();
    unlocked = achievement && target && achievement->Count() >= target->Target();
    if (Engine::Button* p = play.Get()) p->SetInteractable(unlocked);
    if (Engine::Button* u = unlock.Get()) u->gameObject().SetActive(!unlocked);
    CheckUnlocked();
    ShowPreview(item->LevelID());
}

void LevelStartView::ShowPreview(int levelID) {
    Engine::Image* image = preview.Get();
    if (!image) return;
    std::string path;
    try {
        path = fmt::format(fmt::runtime(previewKey), levelID);
    } catch (const fmt::format_error&) {
        // A malformed format in scene data names no resource.
        return;
    }
    image->SetSprite(Engine::Resources::Load<Engine::Sprite>(path));
}

void LevelStartView::StartLevel() {
    if (LevelItem* item = selected.Get()) item->StartLevel();
}

void LevelStartView::CheckUnlocked() {
    if (!unlocked) OnLockedItem.Invoke();
}

void LevelStartView::Unlock() {
    LevelItem* item = selected.Get();
    if (!item) return;
    const int id = item->LevelID();
    Engine::Preferences::SetInt("UnlockLevel" + std::to_string(id), 1);
    if (Management::LevelManager* manager = levelManager.Get(); manager && manager->levelDataCollection) {
        auto& levels = manager->levelDataCollection->levels;
        if (id >= 1 && static_cast<size_t>(id) <= levels.size()) levels[static_cast<size_t>(id - 1)].required = 0;
    }
    if (auto* target = item->target.Get()) target->SetTarget(0);
    SelectItem(item);
}

void LevelStartView::Describe(Engine::TypeBuilder<LevelStartView>& t) {
    t.Field("selected", &LevelStartView::selected);
    t.Field("previewKey", &LevelStartView::previewKey);
    t.Field("levelManager", &LevelStartView::levelManager);
    t.Field("preview", &LevelStartView::preview);
    t.Field("play", &LevelStartView::play);
    t.Field("unlock", &LevelStartView::unlock);
    t.Event("OnLockedItem", &LevelStartView::OnLockedItem);
    t.Field("unlocked", &LevelStartView::unlocked);
    t.Property<&LevelStartView::Selected, &LevelStartView::SetSelected>("Selected");
    t.Operation<&LevelStartView::SelectItem>("SelectItem");
    t.Operation<&LevelStartView::StartLevel>("StartLevel");
    t.Operation<&LevelStartView::CheckUnlocked>("CheckUnlocked");
    t.Operation<&LevelStartView::Unlock>("Unlock");
}

} // namespace UI
