// SPDX-License-Identifier: MIT
#include "platform/render/WorldPass.h"

#include "core/object/SceneObject.h"
#include "core/math/SortInPlace.h"
#include "core/object/Transform.h"
#include "platform/physics2d/ColliderOutlines.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlWorldCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

namespace {

// Draws one frame of the world, camera by camera, in an order where later cameras paint over
// earlier ones. For each camera it clips to the viewport, fills the background, sorts and draws
// the visible renderers, filters the result on the CPU if a material or component asks for it, and
// puts debug shapes on top. The sorting and pass lists, the canvas and the image buffers are
// members shared by all cameras, so each camera must be finished before the next begins. The
// world-to-pixel map flips y, because world y points up and output y points down.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool Culled(const Camera& camera, const SceneObject& o) {
    const int layer = o.layer();
    // The range test comes first because shifting by a negative or too large count is undefined. A
    // mask of 5 (binary 101) shows layers 0 and 2 only.
    return layer < 0 || layer > 31 || ((camera.cullingMask() >> layer) & 1u) == 0;
}

constexpr Color kColliderColor{0.3f, 1.0f, 0.4f, 1};
constexpr Color kTriggerColor{1.0f, 0.85f, 0.2f, 1};
constexpr Color kContactColor{1.0f, 0.2f, 0.2f, 1};
// Debug strokes are this many output pixels wide at any zoom.
constexpr float kDebugStroke = 2;

} // namespace

WorldPass::~WorldPass() {
    // The texture belongs to the renderer as well, and SDL frees it with the renderer, so the pass
    // must be destroyed first.
    if (upload_) SDL_DestroyTexture(upload_);
}

// Scales by pixels per world unit, then shifts so that the camera's position lands on the centre
// of its viewport. With screen and output both 1280x720, a full viewport, orthographic size 5 and
// aspect 16:9, a is 72 and d is -72. A camera at (2, 1) then gets the offsets 496 and 432, which
// send (2, 1) to pixel (640, 360).
Affine2D WorldPass::ViewOf(const Camera& camera, Vector2 output) {
    const float kx = output.x / float(Screen::width()), ky = output.y / float(Screen::height());
    const Rect r = camera.pixelRect();
    // The lower bound keeps the divisions below finite when the orthographic size is zero or
    // negative.
    const float halfH = std::max(camera.orthographicSize(), 1e-6f), halfW = halfH * camera.aspect();
    const Vector3 p = camera.transform().position();
    const float a = kx * r.width / (2 * halfW), d = -ky * r.height / (2 * halfH);
    return {a, 0, 0, d, kx * (r.x + r.width / 2) - a * p.x, output.y - ky * (r.y + r.height / 2) - d * p.y};
}

void WorldPass::ViewportPixels(const Camera& camera, Vector2 output, int out[4]) {
    const float kx = output.x / float(Screen::width()), ky = output.y / float(Screen::height());
    const Rect r = camera.pixelRect();
    // Edges are rounded, not sizes, so viewports that share an edge neither overlap nor leave a
    // gap. Two halves of a 101 pixel output meet at 50.5, which rounds to 51, giving widths of 51
    // and 50.
    const int x0 = int(std::lround(r.x * kx)), x1 = int(std::lround((r.x + r.width) * kx));
    const int y0 = int(std::lround(output.y - (r.y + r.height) * ky)), y1 = int(std::lround(output.y - r.y * ky));
    out[0] = std::clamp(x0, 0, int(output.x));
    out[1] = std::clamp(y0, 0, int(output.y));
    out[2] = std::clamp(x1, 0, int(output.x)) - out[0];
    out[3] = std::clamp(y1, 0, int(output.y)) - out[1];
}

bool WorldPass::CoversOutput() {
    for (const Camera* c : Camera::allCameras()) {
        // One camera has to cover everything by itself; two live cameras with half the screen each
        // do not count.
        const Rect v = c->viewport();
        if (c->isLive() && v.x <= 0 && v.y <= 0 && v.x + v.width >= 1 && v.y + v.height >= 1) return true;
    }
    return false;
}

void WorldPass::Draw(Vector2 output) {
    if (Debug* debug = Service<Debug>(); debug && !debug->recorded().empty()) debug->DropExpired();
    cameras_.clear();
    for (Camera* c : Camera::allCameras())
        if (c->isLive()) cameras_.push_back(c);
    StableSortInPlace(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    for (Camera* c : cameras_) DrawCamera(*c, output);
    // The last camera leaves its clip rectangle set, which would confine whatever is drawn on this
    // renderer next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void WorldPass::DrawCamera(const Camera& camera, Vector2 output) {
    int vp[4];
    ViewportPixels(camera, output, vp);
    // A viewport that is clamped away entirely has no pixels to fill, read back or upload.
    if (vp[2] <= 0 || vp[3] <= 0) return;
    const SDL_Rect clip{vp[0], vp[1], vp[2], vp[3]};
    SDL_RenderSetClipRect(renderer_, &clip);
    const Color bg = camera.backgroundColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const float cameraZ = camera.transform().position().z;
    keyed_.clear();
    // Distance is measured along z only. The order field is the index among the renderers kept
    // here, which still follows live().
    for (Renderer2D* r : Renderer2D::live())
        if (!Culled(camera, r->gameObject()))
            keyed_.push_back({r, std::abs(r->transform().position().z - cameraZ), static_cast<uint32_t>(keyed_.size())});
    // Ties stay in live() order, which is creation order; std::sort in place, as stable_sort would take a buffer.
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (a.r->sortingLayer() != b.r->sortingLayer()) return a.r->sortingLayer() < b.r->sortingLayer();
        if (a.r->sortingOrder() != b.r->sortingOrder()) return a.r->sortingOrder() < b.r->sortingOrder();
        // Farther goes first so that nearer renderers cover it: with the camera at z -10, a
        // renderer at z 5 (distance 15) is drawn before one at z 0 (distance 10).
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    canvas_.SetView(ViewOf(camera, output));
    for (const Keyed& k : keyed_) k.r->Draw(canvas_);
    const Affine2D& view = canvas_.view();

    // Debug shapes follow post-processing so that the material and image passes do not alter them.
    PostProcess(camera, vp);
    if (Debug::drawingEnabled()) DrawDebug(view);
}

void WorldPass::PostProcess(const Camera& camera, const int vp[4]) {
    const Material* material = camera.material().get();
    if (material && material->shader == MaterialShader::None) material = nullptr;
    passes_.clear();
    for (const auto& c : camera.gameObject().components())
        if (c->rendersImage() && c->isLive()) passes_.push_back(c.get());
    // Leaving here spares a camera without effects the slow copy of its pixels from the renderer
    // and back.
    if (!material && passes_.empty()) return;

    SDL_RenderFlush(renderer_);
    source_ = RenderTexture(vp[2], vp[3]);
    const SDL_Rect rect{vp[0], vp[1], vp[2], vp[3]};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, source_.pixels().data(), vp[2] * 4) != 0) return;
    bool changed = false;
    if (material) {
        Graphics::Blit(source_, destination_, material);
        // After each pass that counts, the swap makes source_ the newest image, which is the input
        // of the next pass and finally what is uploaded.
        std::swap(source_, destination_);
        changed = true;
    }
    for (Component* c : passes_) {
        destination_ = RenderTexture(vp[2], vp[3]);
        c->OnRenderImage(source_, destination_);
        // A component without a pass of its own has just said so; its untouched destination is not the frame.
        if (!c->rendersImage()) continue;
        // A pass that replaced the destination with another size is ignored, since the read, the
        // upload and the row length all assume the viewport's size.
        if (destination_.width() != vp[2] || destination_.height() != vp[3]) continue;
        std::swap(source_, destination_);
        changed = true;
    }
    if (!changed) return;
    // The streaming texture is reused while the size stays the same; cameras with viewports of
    // different sizes make it be created anew as they alternate.
    if (!upload_ || uploadWidth_ != vp[2] || uploadHeight_ != vp[3]) {
        if (upload_) SDL_DestroyTexture(upload_);
        upload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, vp[2], vp[3]);
        uploadWidth_ = vp[2];
        uploadHeight_ = vp[3];
        if (!upload_) return;
        // The processed image has to replace the camera's pixels, not blend with them by its
        // alpha.
        SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(upload_, nullptr, source_.pixels().data(), vp[2] * 4);
    SDL_RenderCopy(renderer_, upload_, nullptr, &rect);
}

void WorldPass::DrawDebug(const Affine2D& view) {
    SdlWorldCanvas canvas(renderer_, sprites_, view);
    // Dividing by pixels per unit cancels the zoom: at 72 pixels per unit the stroke is 2/72,
    // about 0.028 units.
    const float stroke = kDebugStroke / std::max(std::abs(view.a), 1e-6f);
    for (const Debug::Line& l : Debug::lines()) {
        const Vector2 points[2] = {{l.from.x, l.from.y}, {l.to.x, l.to.y}};
        canvas.DrawPolyline(points, false, stroke, l.color);
    }
    PhysicsWorld* physics = Service<PhysicsWorld>();
    if (!physics) return;
    OutlineColliders(*physics, outlines_);
    for (const ColliderOutlines::Outline& o : outlines_.outlines) {
        // All outlines share one point array, and each names its own run in it by first index and
        // count.
        const std::span<const Vector2> points(outlines_.points.data() + o.first, o.count);
        canvas.DrawPolyline(points, o.closed, stroke, o.trigger ? kTriggerColor : kColliderColor);
    }
    // Half the side of a contact square: two strokes, or 4 pixels, making the square 8 pixels
    // wide.
    const float s = stroke * 2;
    for (const Vector2 p : outlines_.contacts) {
        const Vector2 q[4] = {{p.x - s, p.y - s}, {p.x + s, p.y - s}, {p.x + s, p.y + s}, {p.x - s, p.y + s}};
        canvas.FillPolygon(q, kContactColor);
    }
}

} // namespace Engine
