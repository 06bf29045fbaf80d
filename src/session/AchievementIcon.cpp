// SPDX-License-Identifier: MIT
#include "session/AchievementIcon.h"

#include "core/registry/TypeBuilder.h"

namespace UI {

// Turns a state into the look of an image: a tint for the two visible states, a hidden scene
// object for the third. The state is stored before the image is looked up, so it is kept even when
// no image is set.
void AchievementIcon::SetState(AchievementState value) {
    state = value;
    Engine::Image* img = image.Get();
    if (!img) return;
    switch (value) {
    case AchievementState::Completed:
        img->SetColor(completedColor);
        // Needed after Disabled, which switched the whole object off; a tint alone would not bring
        // it back.
        img->gameObject().SetActive(true);
        break;
    case AchievementState::UnCompleted:
        img->SetColor(uncompletedColor);
        img->gameObject().SetActive(true);
        break;
    case AchievementState::Disabled:
        // The tint is left alone, since both visible states set it again.
        img->gameObject().SetActive(false);
        break;
    }
}

void AchievementIcon::Describe(Engine::TypeBuilder<AchievementIcon>& t) {
    t.Field("image", &AchievementIcon::image).Doc("The worm picture; its scene object is hidden while the icon is Disabled");
    t.Field("completedColor", &AchievementIcon::completedColor).Doc("Tint of a collected worm");
    t.Field("uncompletedColor", &AchievementIcon::uncompletedColor).Doc("Tint of a worm not yet collected");
    t.Field("state", &AchievementIcon::state).Doc("The current look, default Disabled");
    t.Property<&AchievementIcon::State, &AchievementIcon::SetState>("State").Doc("The current look, default Disabled");
}

} // namespace UI
