// SPDX-License-Identifier: MIT
#include "platform/render/Renderer.h"

namespace Engine {

void Renderer::OnRender() {
    if (Runtime* runtime = Runtime::Current()) Draw(runtime->scenes());
}

} // namespace Engine
