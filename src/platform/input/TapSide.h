// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// A half of the screen, split at its vertical centre line.
enum class TapSide { Left, Right };

} // namespace Engine
