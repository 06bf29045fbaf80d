// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"

#include <vector>

namespace Mechanics {

/// Declares that T works only beside a Needed on its own object. Play tolerates an object without one quietly
/// (T then does nothing); `perch check` reports it so the content is mended.
template <class Needed, class T>
void RequireOnObject(Engine::TypeBuilder<T>& t) {
    t.CheckConfiguration([](const T& c, std::vector<Engine::ContentProblem>& faults) {
        if (c.template GetComponent<Needed>()) return;
        faults.push_back({"", "", Engine::TypeInfoFor<T>().name + " needs a " + Engine::TypeInfoFor<Needed>().name + " on its own object"});
    });
}

} // namespace Mechanics
