// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "platform/physics2d/ColliderOutlines.h"
#include "platform/render/Affine2D.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SdlWorldCanvas.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Camera;
class Component;
class Renderer2D;
class SpriteCopier;

/// Draws the world through every live camera onto an SDL renderer, cameras by depth (then creation): each fills
/// its viewport with its background, draws the renderers of the layers in its culling mask by sorting layer, order
/// in layer, distance (farther first) and creation, then sends its finished frame through its material and the
/// OnRenderImage passes of its object's components. With debug drawing on, the recorded lines, collider outlines
/// and contact points go on top of each camera's frame.
class WorldPass {
public:
    WorldPass(SDL_Renderer* renderer, SpriteCopier& sprites)
        : renderer_(renderer), sprites_(sprites), canvas_(renderer, sprites, Affine2D{}) {}
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    /// Whether a live camera's viewport is the whole screen.
    static bool CoversOutput();
    /// Draws every camera into an output of output pixels.
    void Draw(Vector2 output);

    /// The map from world units to output pixels (origin top-left, y down) of a camera drawn into output.
    static Affine2D ViewOf(const Camera& camera, Vector2 output);
    /// The camera's viewport in whole output pixels: x, y from the top-left, width, height.
    static void ViewportPixels(const Camera& camera, Vector2 output, int out[4]);

private:
    void DrawCamera(const Camera& camera, Vector2 output);
    void PostProcess(const Camera& camera, const int viewport[4]);
    void DrawDebug(const Affine2D& view);

    struct Keyed {
        Renderer2D* r;
        float distance;
        uint32_t order; // in Renderer2D::live()
    };

    SDL_Renderer* renderer_;
    SpriteCopier& sprites_;
    // What a frame fills anew every time, kept so that steady frames draw without allocating.
    SdlWorldCanvas canvas_;
    std::vector<Camera*> cameras_;
    std::vector<Keyed> keyed_;
    std::vector<Component*> passes_;
    RenderTexture source_;
    RenderTexture destination_;
    ColliderOutlines outlines_;
    SDL_Texture* upload_ = nullptr;
    int uploadWidth_ = 0;
    int uploadHeight_ = 0;
};

} // namespace Engine
