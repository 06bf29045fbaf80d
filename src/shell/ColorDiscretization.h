// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/render/Material.h"

#include <memory>

/// A full-screen post-effect on a camera: its finished frame is drawn through material.
class ColorDiscretization : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> material;

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    static void Describe(Engine::TypeBuilder<ColorDiscretization>& t);
};
