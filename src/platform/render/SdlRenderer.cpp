// SPDX-License-Identifier: MIT
#include "platform/render/SdlRenderer.h"

#include "core/object/SceneObject.h"
#include "platform/render/ScaledSprites.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCopier.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/TextCache.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// Draws a frame in layers: the world through WorldPass, then the UI graphics in the order
// GraphicRaycaster gives, and last a present or flush. The two factories build the SDL objects and
// hand them to the private constructor, which makes the caches and passes on top of the one
// SDL_Renderer; the destructor takes them down in the opposite direction. UI rectangles reach
// output pixels through a Letterbox worked out for each graphic from its nearest canvas. When
// layout recording is on, the image and text steps also append to drawn_, which is emptied every
// frame. Capture and SaveScreenshot read pixels back after a Draw.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// The mods are stored on the texture and stay until changed, so a cached texture needs its tint
// set before every copy, even for plain white.
void Tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

// Whether the renderer draws on the CPU, where scaling while copying costs far more than copying.
bool DrawsOnCpu(SDL_Renderer* renderer) {
    // A failed query counts as not on the CPU, and the constructor then goes without the
    // ScaledSprites cache. The name is compared as well as the flag, so either sign is enough.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::strcmp(info.name, "software") == 0);
}

// The screen a graphic lays out in: its nearest canvas's.
const Canvas* CanvasOf(const Graphic& g) {
    // Starts at the graphic's own object, so a Canvas beside the graphic wins over one on a
    // parent. Null when no object up to the root has one; Draw then lays out against the output
    // itself.
    for (const SceneObject* o = &g.gameObject(); o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

TextCache::LineAlign LineAlignOf(TextAnchor a) {
    // The fraction is a float, so it is sorted into bands rather than compared for equality: 0
    // gives Left, 0.5 gives Center and 1 gives Right.
    const float x = AlignmentFraction(a).x;
    return x < 0.25f ? TextCache::LineAlign::Left : x < 0.75f ? TextCache::LineAlign::Center : TextCache::LineAlign::Right;
}

} // namespace

int SdlRenderer::FollowResize(void* self, SDL_Event* e) {
    auto* renderer = static_cast<SdlRenderer*>(self);
    // The watch sees events of every kind and window, so all but size changes of this renderer's
    // own window are passed over. The size comes from outputSize() rather than from the event,
    // because the event counts window points, which can be fewer than output pixels on a HiDPI
    // display.
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        e->window.windowID == SDL_GetWindowID(renderer->window_)) {
        const Vector2 size = renderer->outputSize();
        if (Screen* screen = Service<Screen>()) screen->SetSize(int(size.x), int(size.y));
    }
    // SDL ignores the result of an event watch; the signature still asks for one.
    return 1;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height, std::vector<ContentProblem>& problems) {
    if (width <= 0 || height <= 0) {
        problems.push_back({"", "", "the image needs a positive size"});
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into target, so the surface has to outlive it. If
    // either creation fails renderer is null, and the one branch below handles both cases.
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        problems.push_back({"", "", SDL_GetError()});
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, renderer, target, false));
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const std::string& title, int width, int height,
                                                     std::vector<ContentProblem>& problems) {
    // Each successful start of the subsystem is matched by one quit: on the failure path below, or
    // in the destructor once a window is owned.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problems.push_back({"", "", SDL_GetError()});
        return nullptr;
    }
    // One missing dimension is enough to replace both, so a width given with a height of 0 is not
    // kept.
    if (width <= 0 || height <= 0) FitDisplay(width, height);
    // Sprites scaled to a window look smoother filtered; headless images stay exact.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        // Acceleration with vsync is tried first, then the software renderer. The flags passed are
        // only a request, so the vsync value stored is read back from the renderer that was really
        // made.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        // The error text is taken before the clean-up, since later SDL calls may replace it.
        problems.push_back({"", "", SDL_GetError()});
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    auto out = std::unique_ptr<SdlRenderer>(
        new SdlRenderer(window, renderer, nullptr, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0));
    return out;
}

void SdlRenderer::FitDisplay(int& width, int& height) {
    width = kDefaultWidth;
    height = kDefaultHeight;
    SDL_Rect usable{};
    // The defaults are already in place, so returning here leaves a usable size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Multiplying before dividing keeps the integer arithmetic close. A usable height of 1080
    // gives 972, and a width of 972 * 9 / 16 = 546.
    height = usable.h * 9 / 10;
    width = height * 9 / 16;
    // On a display too narrow for that width, the width leads instead: usable 500 x 1000 first
    // gives 506 x 900, which is too wide, and then becomes 450 x 800.
    if (width > usable.w) {
        width = usable.w * 9 / 10;
        height = width * 16 / 9;
    }
}

// Members are initialised in the order the class declares them, and that order matters here:
// copier_ takes sprites_ and scaled_, and world_ takes copier_. The constructor takes ownership of
// window, renderer and target; window and target may be null.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, bool vsync)
    : window_(window), renderer_(renderer), target_(target), vsync_(vsync),
      text_(std::make_unique<TextCache>(renderer)), sprites_(std::make_unique<SpriteTextures>(renderer)),
      scaled_(DrawsOnCpu(renderer) ? std::make_unique<ScaledSprites>(renderer) : nullptr),
      copier_(std::make_unique<SpriteCopier>(renderer, *sprites_, scaled_.get())),
      world_(std::make_unique<WorldPass>(renderer, *copier_)) {
    // The game's updates of the frame that sees the resize lay out for the new size, not the drawn one.
    if (window_) SDL_AddEventWatch(FollowResize, this);
}

SdlRenderer::~SdlRenderer() {
    // The users go before what they refer to: world_ before copier_, copier_ before the two sprite
    // caches. All of them go before the renderer, because destroying an SDL renderer also frees
    // its textures and leaves any handle to them dangling.
    text_.reset();
    world_.reset();
    copier_.reset();
    scaled_.reset();
    sprites_.reset();
    SDL_DestroyRenderer(renderer_);
    // Freed only after the renderer that draws into it.
    if (target_) SDL_FreeSurface(target_);
    if (window_) {
        SDL_DelEventWatch(FollowResize, this);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Vector2 SdlRenderer::outputSize() const {
    int w = 0;
    int h = 0;
    // On failure w and h keep their zeros, so callers can get a size of 0 x 0.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlRenderer::visible() const {
    if (!window_) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

Vector2 SdlRenderer::WindowToScreen(Vector2 p, Vector2 reference) const {
    const Vector2 output = outputSize();
    if (window_) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // Rescales from window points to output pixels: with a window 540 wide and an output 1080
        // wide, x = 100 becomes 200. A window reporting a zero size skips this, which avoids
        // dividing by zero.
        if (w > 0 && h > 0) p = {p.x * output.x / static_cast<float>(w), p.y * output.y / static_cast<float>(h)};
    }
    // Uses the same fit as Draw, so a click lands on the graphic that was drawn there.
    return Letterbox(Canvas::FitScreen(reference, output), output).ToScreen(p);
}

void SdlRenderer::Draw(SceneManager& scenes) {
    const Vector2 output = outputSize();
    // Repeats what FollowResize does, so the Screen has the right size even when no resize event
    // has come. Headless, the Screen is left alone.
    if (window_)
        if (Screen* screen = Service<Screen>()) screen->SetSize(int(output.x), int(output.y));
    // A camera over the whole screen paints every pixel with its background; the clear would only be overdrawn.
    if (!world_->CoversOutput()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Channel(clearColor_.r), Channel(clearColor_.g), Channel(clearColor_.b), 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    world_->Draw(output);
    // Fills graphics_ and canvases_ for this frame. The raw pointers are used only within this
    // call's loop and refilled by the next Draw.
    GraphicRaycaster::DrawOrder(scenes, graphics_, canvases_);
    drawn_.clear();
    for (Graphic* g : graphics_) {
        const Canvas* canvas = CanvasOf(*g);
        const Letterbox box(canvas ? Canvas::FitScreen(canvas->referenceResolution(), output) : output, output);
        // A graphic that is neither an Image nor a Text draws nothing here.
        if (const auto* image = dynamic_cast<const Image*>(g)) DrawImage(*image, box);
        else if (const auto* text = dynamic_cast<const Text*>(g)) DrawText(*text, box);
    }
    // The caches are told the frame is over only after every draw that may have used them.
    text_->EndFrame();
    sprites_->EndFrame();
    if (scaled_) scaled_->EndFrame();

    // Headless there is nothing to present, but SDL may still hold batched commands; the flush
    // makes them reach the target surface.
    if (window_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
}

void SdlRenderer::DrawImage(const Image& image, const Letterbox& box) {
    const Color c = image.color();
    // A fully transparent image is neither drawn nor recorded, so it does not appear in
    // drawnGraphics().
    if (c.a <= 0) return;
    const PixelRect rect = box.ToOutput(image.GetWorldRect());
    if (recordLayout_) Record(image, false, rect, rect, c, {});
    const SDL_FRect dst = ToSdl(rect);
    if (image.sprite()) {
        copier_->Copy(*image.sprite(), dst, c);
        return;
    }
    // An opaque block simply replaces the pixels, which gives the same result as blending at alpha
    // 1 without reading what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderFillRectF(renderer_, &dst);
}

void SdlRenderer::DrawText(const Text& text, const Letterbox& box) {
    const Color c = text.color();
    if (c.a <= 0 || text.text().empty()) return;
    const PixelRect r = box.ToOutput(text.GetWorldRect());
    // The text is laid out at its final pixel size instead of being stretched afterwards: font
    // size 32 at a box scale of 1.5 is requested as 48.
    const int size = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * box.scale()));
    const int wrap = std::max(0, static_cast<int>(std::lround(r.width)));
    const TextCache::Block block = text_->Get(text.text(), size, wrap, LineAlignOf(text.alignment()));
    if (!block.texture) return;
    const Vector2 f = AlignmentFraction(text.alignment());
    // The fraction shares out the space left over: a block 200 wide in a rectangle 300 wide,
    // centred, starts 50 pixels in. A block larger than its rectangle gives a negative offset and
    // spills over, on both sides when centred.
    const SDL_FRect dst{r.x + (r.width - static_cast<float>(block.width)) * f.x,
                        r.y + (r.height - static_cast<float>(block.height)) * f.y, static_cast<float>(block.width),
                        static_cast<float>(block.height)};
    if (recordLayout_) {
        Record(text, true, r, {dst.x, dst.y, dst.w, dst.h}, c, text.text());
        // Has to run before the copy below, or the text's own pixels would be measured as its
        // background. Record has just appended the entry, so back() is this text's.
        drawn_.back().behind = LuminanceUnder(dst);
        const auto [width, height] = text_->Measure(text.text(), size);
        drawn_.back().unwrapped = {static_cast<float>(width), static_cast<float>(height)};
        drawn_.back().alignX = f.x;
    }
    Tint(block.texture, c);
    SDL_RenderCopyF(renderer_, block.texture, nullptr, &dst);
}

std::array<float, 3> SdlRenderer::LuminanceUnder(const SDL_FRect& area) const {
    const Vector2 output = outputSize();
    // Rounds outward so that partly covered pixels count, then clips to the output: x = 10.4 with
    // a width of 5.2 reads pixels 10 to 15. An area wholly outside ends up empty and gives zeros,
    // as does a failed read.
    const int x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, static_cast<int>(output.x));
    const int y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, static_cast<int>(output.y));
    const int x1 = std::clamp(static_cast<int>(std::ceil(area.x + area.w)), 0, static_cast<int>(output.x));
    const int y1 = std::clamp(static_cast<int>(std::ceil(area.y + area.h)), 0, static_cast<int>(output.y));
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0};
    std::vector<Uint32> pixels(static_cast<size_t>((x1 - x0) * (y1 - y0)));
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), (x1 - x0) * 4) != 0) return {0, 0, 0};
    // Relative luminance of sRGB colours, as contrast ratios are defined.
    const auto linear = [](Uint32 channel) {
        const float c = static_cast<float>(channel & 0xFF) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    std::vector<float> lum;
    lum.reserve(pixels.size());
    // The format is ARGB with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; linear
    // masks off the higher bits. The weights add up to 1, so white gives 1.
    for (Uint32 p : pixels) lum.push_back(0.2126f * linear(p >> 16) + 0.7152f * linear(p >> 8) + 0.0722f * linear(p));
    std::sort(lum.begin(), lum.end());
    // A few pixels of an outline or a speck of a sprite do not make a text unreadable: the ends are the 5th and
    // 95th percentiles.
    return {lum[lum.size() / 20], lum[lum.size() / 2], lum[lum.size() - 1 - lum.size() / 20]};
}

void SdlRenderer::Record(const Graphic& g, bool isText, PixelRect rect, PixelRect block, Color color, const std::string& text) {
    std::string path = g.gameObject().name();
    // Walks up from the parent and puts each name in front, giving for example "Root/Panel/Label".
    for (const SceneObject* o = g.gameObject().parent(); o; o = o->parent()) path = o->name() + "/" + path;
    bool control = false;
    // Looks only at the graphic's own object, so a label on a child of a button is not marked as a
    // control.
    for (const Selectable* s : g.gameObject().GetComponents<Selectable>()) control = control || s->isLive();
    // The three trailing values are the text-only ones, behind, unwrapped and alignX; DrawText
    // fills them in afterwards.
    drawn_.push_back({std::move(path), isText, control, rect, block, color, text, {}, {}, 0});
}

SDL_Surface* SdlRenderer::Capture() const {
    SDL_RenderFlush(renderer_);
    // The copy keeps the caller's surface independent of target_, which later frames draw over and
    // the destructor frees.
    if (target_) return SDL_DuplicateSurface(target_);
    const Vector2 size = outputSize();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (copy && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
    SDL_Surface* frame = Capture();
    if (!frame) {
        problems.push_back({file.string(), "", std::string("cannot read the frame: ") + SDL_GetError()});
        return false;
    }
    // The frame belongs to this method and is freed on success and failure alike before the status
    // is looked at.
    const int status = IMG_SavePNG(frame, file.c_str());
    SDL_FreeSurface(frame);
    if (status != 0) problems.push_back({file.string(), "", IMG_GetError()});
    return status == 0;
}

} // namespace Engine
