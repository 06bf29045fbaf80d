// SPDX-License-Identifier: MIT
#include "platform/sdk/StandardLevelEventsSink.h"

namespace Engine {

StandardLevelEventsSink::~StandardLevelEventsSink() = default;

} // namespace Engine
