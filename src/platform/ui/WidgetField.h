// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/TypeRegistry.h"

#include <string_view>

namespace Engine {

/// Reaches a widget's configured field by name through the registry, so game code can fill a text or an image
/// without depending on the widget classes themselves (a Text's `text`, an Image's `sprite`).
class WidgetField {
public:
    /// Writes value into the widget's field `field` when the widget is alive, registered and has a field of that
    /// name holding a V; answers whether it did.
    template <class V>
    static bool Set(Component* widget, std::string_view field, const V& value) {
        if (V* slot = Find<V>(widget, field)) {
            *slot = value;
            return true;
        }
        return false;
    }

    /// The field's address when it holds a V, else null.
    template <class V>
    static V* Find(Component* widget, std::string_view field) {
        return static_cast<V*>(Address(widget, field, ValueTypeOf<V>()));
    }

private:
    static void* Address(Component* widget, std::string_view field, const ValueType& type);
};

} // namespace Engine
