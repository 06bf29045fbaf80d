// SPDX-License-Identifier: MIT
#include "shell/ShellTypes.h"

#include "core/registry/TypeRegistry.h"
#include "shell/BackKey.h"
#include "shell/ColorDiscretization.h"
#include "shell/DialogKey.h"
#include "shell/GoURL.h"
#include "shell/LoadAdditiveScene.h"
#include "shell/PauseOnLeave.h"
#include "shell/Quit.h"

namespace Shell {

// Ties each shell component to the name under which scene data refers to it. The strings must stay
// as scene data spells them; the one type in the Management namespace carries that prefix, the
// global ones have none.
void RegisterShellTypes(Engine::TypeRegistry& registry) {
    registry.Register<BackKey>("BackKey");
    registry.Register<PauseOnLeave>("PauseOnLeave");
    registry.Register<Quit>("Quit");
    registry.Register<GoURL>("GoURL");
    registry.Register<Management::LoadAdditiveScene>("Management.LoadAdditiveScene");
    registry.Register<ColorDiscretization>("ColorDiscretization");
    registry.Register<DialogKey>("DialogKey");
}

} // namespace Shell
