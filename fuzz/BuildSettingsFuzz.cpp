// SPDX-License-Identifier: MIT
// build.json as a designer edits it: reading it and its physics settings never crashes, and a refused file names
// build.json in every problem.
#include "FuzzSupport.h"

#include "core/scene/GameContent.h"
#include "platform/physics2d/PhysicsSettings.h"

#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = PerchFuzz::ScratchFolder() / "game";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "build.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                              static_cast<std::streamsize>(size));
    Engine::GameContent content(dir);
    const auto problems = content.ReadBuildSettings();
    for (const auto& p : problems) PerchFuzz::Require(p.file == "build.json");
    if (!problems.empty()) return 0;
    std::vector<Engine::ContentProblem> physics;
    Engine::PhysicsSettings::FromBuildSettings(content.settings(), physics);
    return 0;
}
