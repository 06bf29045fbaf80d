// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// What a simulated ad notification carries: failure details or the reward earned.
struct AdEventArgs {
    std::string message;
    std::string rewardType;
    double rewardAmount = 0;
};

} // namespace Engine
