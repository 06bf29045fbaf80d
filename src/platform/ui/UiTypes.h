// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI components (canvas, rect transform, widgets, layout groups) for scene data.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace Engine
