// SPDX-License-Identifier: MIT
#pragma once

namespace Perch {

/// A short headless run of the runtime that prints what happens; what `perch play` does without game content.
int RunDemo();

} // namespace Perch
