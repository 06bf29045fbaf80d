// SPDX-License-Identifier: MIT
#include "session/CurrentLevelText.h"

#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include "core/text/CompositeFormat.h"

namespace UI {

void CurrentLevelText::Start() {
    // Failures stay quiet in play: a malformed format, or one asking for more than the width limit, shows as written.
    OnLevelText.Invoke(Engine::CompositeFormat::Apply(format, {Management::LevelManager::currentLevel}));
}

void CurrentLevelText::Describe(Engine::TypeBuilder<CurrentLevelText>& t) {
    t.Field("format", &CurrentLevelText::format).Doc("Composite format; {0} is the level number. Default \"{0}\"");
    t.CheckConfiguration([](const CurrentLevelText& c, std::vector<Engine::ContentProblem>& faults) {
        Engine::CompositeFormat::CheckWidths(c.format, "/format", faults);
    });
    t.Event("OnLevelText", &CurrentLevelText::OnLevelText).Doc("Receives the formatted text");
}

} // namespace UI
