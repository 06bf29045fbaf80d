// SPDX-License-Identifier: MIT
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace Engine {

/// A sprite (or a plain block of colour without one) stretched over the element's rectangle.
class Image : public Graphic {
public:
    /// Shared with every other user of the same sprite asset; null draws the colour alone.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    static void Describe(TypeBuilder<Image>& t);

private:
    std::shared_ptr<Sprite> sprite_;
};

} // namespace Engine
