// SPDX-License-Identifier: MIT
#include "platform/ui/UiTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

// Enters the UI component types in the given registry, each under a string that equals its class
// name. Base types such as Graphic, Selectable and LayoutGroup are entered as well as the concrete
// widgets, and each stands ahead of the types that name it as their base.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<SafeArea>("SafeArea");
    registry.Register<Graphic>("Graphic");
    // Text describes Graphic as its base, which is entered just above.
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ScrollRect>("ScrollRect");
    // VerticalLayoutGroup names this type as its base in its own Describe.
    registry.Register<LayoutGroup>("LayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
}

} // namespace Engine
