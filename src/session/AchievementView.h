// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "session/Achievement.h"

#include <string>

namespace Management::Achievements {

class AchievementManager;
class AchievementTarget;

/// Shows an achievement's icon and count in a text, optionally with a target and what is still missing.
class AchievementView : public Engine::Component {
public:
    /// Name of the shown achievement when no target is set.
    std::string key;
    /// Composite format: {0} the count; with a target also {1} the target and {2} the target minus the count.
    std::string format = "{0}";
    /// The image that shows the achievement's icon.
    Engine::Ref<Engine::Image> icon;
    /// The text widget that receives the formatted count (its `text` field).
    Engine::Ref<Engine::Text> text;
    /// When set, the view shows that target's achievement and includes its target.
    Engine::Ref<AchievementTarget> target;
    /// Invoked after every refresh of the text.
    AchievementEvent OnChanged;

    /// Finds the achievement, shows its icon, subscribes to it and refreshes once.
    void Start() override;
    /// Refreshes the text from a, then invokes OnChanged.
    void OnAchievementChanged(Achievement* a);
    /// The text as the view would show it for a.
    std::string Format(const Achievement& a) const;
    Achievement* achievement() const;

    static void Describe(Engine::TypeBuilder<AchievementView>& t);

private:
    Achievement* achievement_ = nullptr;
    Engine::Ref<AchievementManager> owner_;
};

} // namespace Management::Achievements
