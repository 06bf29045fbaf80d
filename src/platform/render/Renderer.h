// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/math/Vector2.h"
#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <string>

namespace Engine {

class SceneManager;

/// Draws the live UI at the frame's render step onto an output, a window or an image in memory. Added to a runtime
/// as a service; nothing in core or the game's code needs one, so headless runs go without.
class Renderer : public RuntimeService {
public:
    /// The output's size in pixels; a window's follows its resizes.
    virtual Vector2 outputSize() const = 0;
    /// Draws one frame of every live root canvas of scenes, back to front, and shows it.
    virtual void Draw(SceneManager& scenes) = 0;
    /// Writes the frame drawn last as a PNG file; false, with a problem naming file, on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::vector<ContentProblem>& problems) = 0;

    /// Draws the current runtime's scenes.
    void OnRender() override;
};

} // namespace Engine
