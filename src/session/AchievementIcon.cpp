// SPDX-License-Identifier: MIT
#include "session/AchievementIcon.h"

#include "core/registry/TypeBuilder.h"

namespace UI {

// Applies one of three looks to an image. The state is stored before the image is looked up, so it
// is kept even when there is no image to show it.
void AchievementIcon::SetState(AchievementState value) {
    state = value;
    Engine::Image* img = image.Get();
    if (!img) return;
    switch (value) {
    case AchievementState::Completed:
        // The tint is set before the object is activated, so it never becomes active with the
        // previous colour.
        img->SetColor(completedColor);
        img->gameObject().SetActive(true);
        break;
    case AchievementState::UnCompleted:
        img->SetColor(uncompletedColor);
        img->gameObject().SetActive(true);
        break;
    case AchievementState::Disabled:
        // The colour is left alone, since either visible state sets its own when the icon returns.
        img->gameObject().SetActive(false);
        break;
    }
}

void AchievementIcon::Describe(Engine::TypeBuilder<AchievementIcon>& t) {
    t.Field("image", &AchievementIcon::image);
    t.Field("completedColor", &AchievementIcon::completedColor);
    t.Field("uncompletedColor", &AchievementIcon::uncompletedColor);
    t.Field("state", &AchievementIcon::state);
    t.Property<&AchievementIcon::State, &AchievementIcon::SetState>("State");
}

} // namespace UI
