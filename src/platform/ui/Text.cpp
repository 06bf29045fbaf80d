// SPDX-License-Identifier: MIT
#include "platform/ui/Text.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text_).Doc("The text shown; \\n breaks a line");
    t.Field("fontSize", &Text::fontSize_).Doc("The letters' height in pixels");
    t.Field("alignment", &Text::alignment_).Doc("Where the text sits in its rectangle: UpperLeft ... LowerRight, MiddleCenter");
    t.Operation("SetText", +[](Text& self, std::string s) { self.SetText(std::move(s)); }).Doc("Shows another text");
    t.Property<&Text::fontSize, &Text::SetFontSize>("FontSize").Doc("The letters' height in pixels");
    t.Property<&Text::alignment, &Text::SetAlignment>("Alignment").Doc("Where the text sits in its rectangle");
}

} // namespace Engine
