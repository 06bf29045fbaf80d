// SPDX-License-Identifier: MIT
#include "session/RequirementText.h"

#include "core/text/CompositeFormat.h"
#include "core/registry/TypeBuilder.h"
#include "session/AchievementTarget.h"
#include "session/LevelItem.h"
#include "session/LevelManager.h"
#include "session/LevelStartView.h"

namespace UI {

// Turns the level selected in the start view into a filled text for OnText. Show reads its numbers
// afresh at each call and keeps nothing, so it has to be called again after the selection or the
// worm count changes.
void RequirementText::Show() {
    LevelStartView* view = startView.Get();
    LevelItem* item = view ? view->Selected() : nullptr;
    if (!item) return;
    const auto* target = item->target.Get();
    const Management::LevelManager* manager = view->levelManager.Get();
    const auto* worms = manager ? manager->Achievement() : nullptr;
    const int needed = target ? target->Target() : 0;
    const int have = worms ? worms->Count() : 0;
    // With 3 worms collected of 10 needed on level 4, the arguments are 3, 10, 7 and 4; the third
    // turns negative once more are collected than needed.
    OnText.Invoke(Engine::CompositeFormat::Apply(format, {have, needed, needed - have, item->LevelID()}));
}

void RequirementText::Describe(Engine::TypeBuilder<RequirementText>& t) {
    t.Field("startView", &RequirementText::startView).Doc("The view whose selected level is described");
    t.Field("format", &RequirementText::format).Doc("Composite format: {0} the worms collected, {1} the worms needed, {2} still missing, {3} the level number; default \"{0}/{1} worms\"");
    t.Event("OnText", &RequirementText::OnText).Doc("Receives the filled format");
    t.Operation<&RequirementText::Show>("Show").Doc("Fills the format for the selected level and invokes OnText; without a selection nothing happens");
}

} // namespace UI
