// SPDX-License-Identifier: MIT
#include "platform/render/RenderTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleRenderer2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteRenderer.h"
#include "core/math/Rect.h"

namespace Engine {

// Ties each type to the string name it has in the registry, so a new renderer needs a line here
// besides its own Describe. Renderer2D is entered ahead of LineRenderer and ParticleRenderer2D,
// whose Describe functions name it as their base.
void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Register<Rect>("Rect");
    registry.Register<Camera>("Camera");
    registry.Register<Material>("Material");
    registry.Register<Renderer2D>("Renderer2D");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ShapeRenderer>("ShapeRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleRenderer2D>("ParticleRenderer2D");
}

} // namespace Engine
