// SPDX-License-Identifier: MIT
#include "session/AchievementView.h"

#include "core/text/CompositeFormat.h"
#include "core/registry/TypeBuilder.h"
#include "session/AchievementManager.h"
#include "session/AchievementTarget.h"

namespace Management::Achievements {

// Shows an achievement's icon and formatted count. Start resolves the achievement through the
// current manager, sets the icon once and subscribes; from then on each count change rewrites the
// text and afterwards invokes OnChanged. The stored pointer is handed out only while the owning
// manager lives, because the achievement sits in that manager's list.
Achievement* AchievementView::achievement() const { return owner_ ? achievement_ : nullptr; }

void AchievementView::Start() {
    AchievementTarget* t = target.Get();
    AchievementManager* manager = AchievementManager::current();
    // A set target's key takes precedence over the view's own. Only its key is read, so the target
    // need not have started yet.
    Achievement* a = manager ? manager->GetAchievement(t ? t->key : key) : nullptr;
    if (!a) return;
    owner_ = manager;
    achievement_ = a;
    if (Engine::Image* image = icon.Get()) image->SetSprite(a->Icon());
    a->OnChanged.AddListener<&AchievementView::OnAchievementChanged>(this);
    OnAchievementChanged(a);
}

std::string AchievementView::Format(const Achievement& a) const {
    if (const AchievementTarget* t = target.Get())
        return Engine::CompositeFormat::Apply(format, {a.Count(), t->Target(), t->Target() - a.Count()});
    return Engine::CompositeFormat::Apply(format, {a.Count()});
}

void AchievementView::OnAchievementChanged(Achievement* a) {
    if (!a) return;
    if (Engine::Text* t = text.Get()) t->SetText(Format(*a));
    // Invoked even when there is no text widget to fill.
    OnChanged.Invoke(a);
}

void AchievementView::Describe(Engine::TypeBuilder<AchievementView>& t) {
    t.Field("key", &AchievementView::key).Doc("Name of the shown achievement when no target is set");
    t.Field("format", &AchievementView::format).Doc("Composite format: {0} the count; with a target also {1} the target and {2} the target minus the count");
    t.Field("icon", &AchievementView::icon).Doc("The image that shows the achievement's icon");
    t.Field("text", &AchievementView::text).Doc("The text widget that receives the formatted count (its `text` field)");
    t.Field("target", &AchievementView::target).Doc("When set, the view shows that target's achievement and includes its target");
    t.Operation<&AchievementView::OnAchievementChanged>("OnAchievementChanged").Doc("Refreshes the text from a, then invokes OnChanged");
    t.Event("OnChanged", &AchievementView::OnChanged).Doc("Invoked after every refresh of the text");
}

} // namespace Management::Achievements
