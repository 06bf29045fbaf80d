// SPDX-License-Identifier: MIT
#include "events/UIExtension.h"

#include "core/text/CompositeFormat.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

// Fills the format with count as argument 0 and condition as argument 1, then hands the result to
// the widget; with no widget set the formatting is skipped too.
void UIExtension::Update(int count, int condition) const {
    if (Engine::Text* text = field.Get()) text->SetText(Engine::CompositeFormat::Apply(format, {count, condition}));
}

void UIExtension::Describe(Engine::TypeBuilder<UIExtension>& t) {
    t.Field("field", &UIExtension::field).Doc("The text widget that shows the counter. None leaves the record inert");
    t.Field("format", &UIExtension::format).Doc("Composite format of the text");
}

} // namespace Events
