// SPDX-License-Identifier: MIT
#include "session/AchievementView.h"

#include "core/text/CompositeFormat.h"
#include "core/registry/TypeBuilder.h"
#include "session/AchievementManager.h"
#include "session/AchievementTarget.h"

namespace Management::Achievements {

Achievement* AchievementView::achievement() const { return owner_ ? achievement_ : nullptr; }

void AchievementView::Start() {
    AchievementTarget* t = target.Get();
    AchievementManager* manager = AchievementManager::current();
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
    OnChanged.Invoke(a);
}

void AchievementView::Describe(Engine::TypeBuilder<AchievementView>& t) {
    t.Field("key", &AchievementView::key);
    t.Field("format", &AchievementView::format);
    t.Field("icon", &AchievementView::icon);
    t.Field("text", &AchievementView::text);
    t.Field("target", &AchievementView::target);
    t.Operation<&AchievementView::OnAchievementChanged>("OnAchievementChanged");
    t.Event("OnChanged", &AchievementView::OnChanged);
}

} // namespace Management::Achievements
