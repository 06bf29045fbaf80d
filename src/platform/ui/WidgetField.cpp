// SPDX-License-Identifier: MIT
#include "platform/ui/WidgetField.h"

namespace Engine {

// Resolves a field name to an address inside the widget, giving null at the first step that fails.
// Types are compared by descriptor address, so Find casts only to the field's exact type.
void* WidgetField::Address(Component* widget, std::string_view field, const ValueType& type) {
    if (!widget) return nullptr;
    const TypeInfo* info = TypeRegistry::Global().TypeOf(*widget);
    if (!info || !info->cast) return nullptr;
    const FieldInfo* f = info->FindField(field);
    if (!f || f->type != &type) return nullptr;
    void* self = info->cast(widget);
    return self ? f->address(self) : nullptr;
}

} // namespace Engine
