// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "RunOptions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ImagePrefetch;
class SdlRenderer;
} // namespace Engine

namespace Perch {

/// Reads the options of `perch run` or `perch play` (the parser has already refused unknown ones); false, with a
/// problem naming no file, for a bad value.
bool ReadRunOptions(const CommandLine& cl, RunOptions& out, std::vector<Engine::ContentProblem>& problems);

/// Runs the game as the options say; answers the exit status. Without a window it runs headless on a manual clock
/// (drawing into an image only for --screenshot); in a window it plays in real time, with the window's input, until
/// quit or the given frame count.
int RunGame(const RunOptions& options, std::unique_ptr<Engine::SdlRenderer> window = nullptr,
            std::unique_ptr<Engine::ImagePrefetch> prefetch = nullptr);

/// `perch check`: loads every scene, template and data asset of the game and reports every problem.
int CheckContent(const std::filesystem::path& game);

} // namespace Perch
