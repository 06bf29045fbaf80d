// SPDX-License-Identifier: MIT
#include "events/UIExtension.h"

#include "core/CompositeFormat.h"
#include "platform/ui/WidgetField.h"

namespace Events {

void UIExtension::Update(int count, int condition) const {
    Engine::WidgetField::Set<std::string>(field.Get(), "text", Engine::CompositeFormat::Apply(format, {count, condition}));
}

void UIExtension::Describe(Engine::TypeBuilder<UIExtension>& t) {
    t.Field("field", &UIExtension::field);
    t.Field("format", &UIExtension::format);
}

} // namespace Events
