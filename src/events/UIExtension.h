// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Text.h"

#include <string>

namespace Events {

/// A text that shows a counter: `{0}` in the format is the count, `{1}` the condition ("{0}/{1}" shows 2/3).
struct UIExtension {
    /// The text widget that shows the counter. None leaves the record inert.
    Engine::Ref<Engine::Text> field;
    /// Composite format of the text.
    std::string format;

    /// Sets the widget's text to the format filled with count and condition.
    void Update(int count, int condition) const;

    static void Describe(Engine::TypeBuilder<UIExtension>& t);
};

} // namespace Events
