// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Engine {

class Canvas;
class Graphic;
class Image;
class ScaledSprites;
class SpriteCopier;
class SpriteTextures;
class Text;
class TextCache;
class WorldPass;

/// Draws the world and the UI with SDL2 onto a window or, headless, onto an image in memory through the software
/// renderer (no video driver needed). The world goes through its cameras (WorldPass); over it, images draw their
/// sprite stretched over their rectangle and tinted by their colour (SpriteCopier: a renderer that draws on the CPU
/// copies it from a copy already scaled to that size), or a block of their colour without one; texts
/// draw in DejaVu Sans at their size, colour and alignment. Each canvas's screen is letterboxed into the output.
/// A window's output size is the Screen's, from the moment a resize arrives.
class SdlRenderer : public Renderer {
public:
    /// The first size of a window on a display that cannot be measured, in pixels: half a portrait phone.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// An image of width x height pixels drawn by the software renderer; null, with error set, on failure.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height, std::string& error);
    /// A resizable window of width x height pixels (0 x 0: portrait, about 90% of the display's height) on the video
    /// driver SDL picks (SDL_VIDEODRIVER chooses one), drawn accelerated with vsync where possible, else by the
    /// software renderer; the run's Screen is made at its size. Null, with error set, when no window can be opened.
    static std::unique_ptr<SdlRenderer> OpenWindow(const std::string& title, int width, int height, std::string& error);

    /// A portrait 9:16 size of about 90% of the first display's usable height; the default size when it cannot be
    /// measured. The video subsystem must be started.
    static void FitDisplay(int& width, int& height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vector2 outputSize() const override;
    void Draw(SceneManager& scenes) override;
    std::optional<std::string> SaveScreenshot(const std::filesystem::path& file) override;

    /// A copy of the frame drawn last, owned by the caller (free it with SDL_FreeSurface); null on failure.
    SDL_Surface* Capture() const;

    /// The window, or null headless.
    SDL_Window* window() const { return window_; }
    /// Whether presenting a frame waits for the display's refresh; without it the caller paces the frames.
    bool vsync() const { return vsync_; }
    /// Whether a person can see the window: false headless and on the dummy and offscreen video drivers.
    bool visible() const;
    /// Maps a point in window coordinates (as SDL's mouse events give them) to a point of a screen of reference
    /// pixels, through the letterbox; HiDPI outputs with more pixels than window points are accounted for.
    Vector2 WindowToScreen(Vector2 windowPoint, Vector2 reference) const;

    /// Fills the output before the canvases draw, bars included; default a dark slate.
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    /// The text cache, for inspection.
    const TextCache& textCache() const { return *text_; }
    /// The sprites kept scaled to the sizes they are drawn at, for inspection; null on a renderer that scales in the
    /// GPU.
    const ScaledSprites* scaledSprites() const { return scaled_.get(); }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, bool vsync);

    /// An SDL event watch: the Screen takes the window's new size as the resize arrives.
    static int FollowResize(void* self, SDL_Event* event);

    void DrawImage(const Image& image, const Letterbox& box);
    void DrawText(const Text& text, const Letterbox& box);
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    bool vsync_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<ScaledSprites> scaled_;
    std::unique_ptr<SpriteCopier> copier_;
    std::unique_ptr<WorldPass> world_;
    Color clearColor_{0.11f, 0.14f, 0.19f, 1};
    // The UI's draw order, rebuilt every frame into the same memory.
    std::vector<Graphic*> graphics_;
    std::vector<Canvas*> canvases_;
};

} // namespace Engine
