// SPDX-License-Identifier: MIT
#include "platform/ui/Image.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Registers the sprite on top of what Graphic describes; the SetSprite operation takes its pointer
// by value and moves it into the setter.
void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite_).Doc("Shared with every other user of the same sprite asset; null draws the colour alone");
    t.Operation("SetSprite", +[](Image& self, std::shared_ptr<Sprite> s) { self.SetSprite(std::move(s)); }).Doc("Shows another sprite");
}

} // namespace Engine
