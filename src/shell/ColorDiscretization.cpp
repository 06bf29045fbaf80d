// SPDX-License-Identifier: MIT
#include "shell/ColorDiscretization.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/RenderTexture.h"

// Runs as the camera's image step: the blit both applies the material and fills destination, so
// without it destination would not receive the picture.
void ColorDiscretization::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    Engine::Graphics::Blit(source, destination, material.get());
}

void ColorDiscretization::Describe(Engine::TypeBuilder<ColorDiscretization>& t) {
    t.Field("material", &ColorDiscretization::material).Doc("The full-screen effect drawn over the picture");
}
