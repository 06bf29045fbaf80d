// SPDX-License-Identifier: MIT
#include "platform/render/Material.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// Describes a material to the registry and runs its pass over a frame on the CPU. Blit copies the
// source first and then rewrites the copy in place, one pixel at a time, so a result depends on
// its own pixel alone and alpha passes through unchanged.
void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("shader", &Material::shader).Doc("The full-screen effect: one of the known shaders");
    t.Field("levels", &Material::levels).Doc("Colour levels per channel for \"ColorDiscretization\"");
    t.CheckConfiguration([](const Material& m, std::vector<ContentProblem>& faults) {
        if (m.levels < kMinLevels)
            faults.push_back({"", "/levels", fmt::format("needs at least {} levels per channel, got {}", kMinLevels, m.levels)});
    });
}

namespace {

uint32_t Grayscale(uint32_t p) {
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // The weights add up to 256, so the shift by 8 brings the sum back to 0..255 and white stays
    // at 255.
    const uint32_t y = (r * 77 + g * 150 + b * 29) >> 8;
    return (p & 0xFF000000u) | (y << 16) | (y << 8) | y;
}

uint32_t Discretize(uint32_t p, int levels) {
    // The minimum is applied again because levels is a public field that code can change after
    // loading; a single level would make steps zero and the division below invalid.
    const float steps = float(std::max(Material::kMinLevels, levels) - 1);
    // Rounds to the nearest step and back: with 4 levels there are 3 steps, so 100 is 1.18 steps,
    // rounds to 1 and becomes 85.
    auto channel = [steps](uint32_t c) { return uint32_t(std::lround(std::round(c / 255.0f * steps) / steps * 255.0f)); };
    return (p & 0xFF000000u) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
}

} // namespace

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    destination = source;
    if (!material) return;
    auto& px = destination.pixels();
    switch (material->shader) {
    case MaterialShader::None: break;
    case MaterialShader::Grayscale: std::transform(px.begin(), px.end(), px.begin(), Grayscale); break;
    case MaterialShader::ColorDiscretization:
        std::transform(px.begin(), px.end(), px.begin(), [l = material->levels](uint32_t p) { return Discretize(p, l); });
        break;
    }
}

} // namespace Engine
