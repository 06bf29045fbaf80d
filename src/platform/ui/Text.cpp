// SPDX-License-Identifier: MIT
#include "platform/ui/Text.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Describes Text on top of Graphic's own members. SetText goes through a small lambda that takes
// the string by value and moves it into the widget.
void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("alignment", &Text::alignment_);
    t.Operation("SetText", +[](Text& self, std::string s) { self.SetText(std::move(s)); });
    t.Property<&Text::fontSize, &Text::SetFontSize>("FontSize");
    t.Property<&Text::alignment, &Text::SetAlignment>("Alignment");
}

} // namespace Engine
