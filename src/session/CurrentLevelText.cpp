// SPDX-License-Identifier: MIT
#include "session/CurrentLevelText.h"

#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include <fmt/format.h>

namespace UI {

void CurrentLevelText::Start() {
    std::string text;
    try {
        text = fmt::format(fmt::runtime(format), Management::LevelManager::currentLevel);
    } catch (const fmt::format_error&) {
        // Failures stay quiet in play: a malformed format is shown as written.
        text = format;
    }
    OnLevelText.Invoke(text);
}

void CurrentLevelText::Describe(Engine::TypeBuilder<CurrentLevelText>& t) {
    t.Field("format", &CurrentLevelText::format).Doc("Composite format; {0} is the level number. Default \"{0}\"");
    t.Event("OnLevelText", &CurrentLevelText::OnLevelText).Doc("Receives the formatted text");
}

} // namespace UI
