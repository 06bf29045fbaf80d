// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_FRect;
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

    /// An image of width x height pixels drawn by the software renderer; null, with a problem naming no file, on
    /// failure.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height, std::vector<ContentProblem>& problems);
    /// A resizable window of width x height pixels (0 x 0: portrait, about 90% of the display's height) on the video
    /// driver SDL picks (SDL_VIDEODRIVER chooses one), drawn accelerated with vsync where possible, else by the
    /// software renderer; the run's Screen is made at its size. Null, with a problem naming no file, when no window
    /// can be opened.
    static std::unique_ptr<SdlRenderer> OpenWindow(const std::string& title, int width, int height,
                                                   std::vector<ContentProblem>& problems);

    /// A portrait 9:16 size of about 90% of the first display's usable height; the default size when it cannot be
    /// measured. The video subsystem must be started.
    static void FitDisplay(int& width, int& height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vector2 outputSize() const override;
    void Draw(SceneManager& scenes) override;
    bool SaveScreenshot(const std::filesystem::path& file, std::vector<ContentProblem>& problems) override;

    /// A copy of the frame drawn last, owned by the caller (free it with SDL_FreeSurface); null on failure.
    SDL_Surface* Capture() const;

    /// The window, or null headless.
    SDL_Window* window() const { return window_; }
    /// Whether presenting a frame waits for the display's refresh; without it the caller paces the frames.
    bool vsync() const { return vsync_; }
    /// Whether a person can see the window: false headless and on the dummy and offscreen video drivers.
    bool visible() const;
    /// Maps a point in window coordinates (as SDL's mouse events give them) to a point of a screen of reference
    /// pixels fitted to the output (Canvas::FitScreen); HiDPI outputs with more pixels than window points are
    /// accounted for.
    Vector2 WindowToScreen(Vector2 windowPoint, Vector2 reference) const;

    /// Fills the output before the canvases draw, bars included; default a dark slate.
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    /// One UI graphic as the last frame drew it, in output pixels (origin top-left, y down).
    struct DrawnGraphic {
        /// The object's path from its scene's root.
        std::string path;
        bool isText = false;
        /// Whether the graphic's own object carries a live button or another selectable control.
        bool control = false;
        /// The element's rectangle.
        PixelRect rect;
        /// A text's laid-out block (its lines as drawn); the rectangle for an image.
        PixelRect block;
        /// The colour it is drawn in.
        Color color;
        std::string text;
        /// For a text: the relative luminance (0 black to 1 white) of what was drawn under its block before it,
        /// darkest, median and brightest (5th and 95th percentiles at the ends).
        std::array<float, 3> behind{};
        /// For a text: the width of its widest line and the height of its lines when broken only at line breaks.
        Vector2 unwrapped;
        /// For a text: where its lines sit across the block, 0 at the left, 0.5 centred, 1 at the right.
        float alignX = 0;
    };
    /// Keeps, from the next frame on, what each frame drew of the UI (for layout checks of texts against their
    /// boxes); off by default, so a frame records nothing.
    void SetRecordLayout(bool on) { recordLayout_ = on; }
    const std::vector<DrawnGraphic>& drawnGraphics() const { return drawn_; }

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
    std::array<float, 3> LuminanceUnder(const SDL_FRect& area) const;
    void Record(const Graphic& g, bool isText, PixelRect rect, PixelRect block, Color color, const std::string& text);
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
    bool recordLayout_ = false;
    std::vector<DrawnGraphic> drawn_;
    // The UI's draw order, rebuilt every frame into the same memory.
    std::vector<Graphic*> graphics_;
    std::vector<Canvas*> canvases_;
};

} // namespace Engine
