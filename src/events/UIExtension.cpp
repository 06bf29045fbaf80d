// SPDX-License-Identifier: MIT
#include "events/UIExtension.h"

#include "core/text/CompositeFormat.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

void UIExtension::Update(int count, int condition) const {
    if (Engine::Text* text = field.Get()) text->SetText(Engine::CompositeFormat::Apply(format, {count, condition}));
}

void UIExtension::Describe(Engine::TypeBuilder<UIExtension>& t) {
    t.Field("field", &UIExtension::field);
    t.Field("format", &UIExtension::format);
}

} // namespace Events
