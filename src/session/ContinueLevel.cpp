// SPDX-License-Identifier: MIT
#include "session/ContinueLevel.h"

#include "core/registry/TypeBuilder.h"
#include "session/AchievementTarget.h"
#include "session/LevelItem.h"
#include "session/LevelManager.h"
#include "session/LevelStartView.h"

namespace UI {

// Picks the level to continue with and either starts it or selects it in its start view. The
// manager supplies the items, the last completed level and the worm count; the chosen item
// supplies the worm target and the view.
void ContinueLevel::Continue() {
    Management::LevelManager* manager = levelManager.Get();
    if (!manager) return;
    const auto& items = manager->levelItems;
    const int last = Management::LevelManager::LastCompletedLevel();
    // The same level StartCurrent starts: the one after the last completed, the first once all are done.
    const size_t index = last >= 0 && static_cast<size_t>(last) < items.size() ? static_cast<size_t>(last) : 0;
    // An empty list yields null here, since even index 0 is out of range.
    LevelItem* item = index < items.size() ? items[index].Get() : nullptr;
    if (!item) return;
    const auto* target = item->target.Get();
    const auto* worms = manager->Achievement();
    // A missing target or worm counter counts as no requirement.
    if (!target || !worms || worms->Count() >= target->Target()) {
        manager->StartCurrent();
        return;
    }
    if (LevelStartView* view = item->startView.Get()) view->SelectItem(item);
}

void ContinueLevel::Describe(Engine::TypeBuilder<ContinueLevel>& t) {
    t.Field("levelManager", &ContinueLevel::levelManager).Doc("The grid whose items and start view are used");
    t.Operation<&ContinueLevel::Continue>("Continue").Doc("Starts the level after the last completed one when its worm requirement is met, else selects it in the start view with its unlock offer");
}

} // namespace UI
