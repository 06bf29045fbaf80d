// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/TypeBuilder.h"

#include <string>

namespace Engine {

/// A UI text element.
class Text : public Component {
public:
    /// The shown text, default empty.
    std::string text;
    static void Describe(TypeBuilder<Text>& t) { t.Field("text", &Text::text); }
};

} // namespace Engine
