// SPDX-License-Identifier: MIT
#include "platform/sdk/LevelAnalyticsSink.h"

namespace Engine {

LevelAnalyticsSink::~LevelAnalyticsSink() = default;

} // namespace Engine
