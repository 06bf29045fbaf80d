// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/math/Color.h"
#include "core/registry/TypeBuilder.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace Engine {

/// A UI image: a sprite tinted by a colour.
class Image : public Component {
public:
    /// The shown picture, or none.
    std::shared_ptr<Sprite> sprite;
    /// Tint, default white.
    Color color;
    static void Describe(TypeBuilder<Image>& t) { t.Field("color", &Image::color); }
};

} // namespace Engine
