// SPDX-License-Identifier: MIT
#include "platform/render/SdlWorldCanvas.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteCopier.h"
#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// Turns world-space sprites and shapes into SDL draw calls. DrawSprite joins the view, object and
// sprite maps into one matrix, whose shape decides between a scaled copy, a rotated copy and two
// triangles. FillPolygon and DrawPolyline map points through view_ and gather untextured triangles
// in vertices_, which each of them clears first. The renderer and the copier must outlive the
// canvas; the view is a copy that SetView replaces.
SdlWorldCanvas::SdlWorldCanvas(SDL_Renderer* renderer, SpriteCopier& sprites, const Affine2D& view)
    : renderer_(renderer), sprites_(sprites), view_(view) {}

SdlWorldCanvas::~SdlWorldCanvas() = default;

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
SDL_FPoint ToPoint(Vector2 p) { return {p.x, p.y}; }

} // namespace

Affine2D SdlWorldCanvas::SpritePixelsToLocal(const Sprite& sprite, bool flipX, bool flipY) {
    const float ppu = sprite.pixelsPerUnit();
    const float w = float(sprite.width()), h = float(sprite.height());
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // For a 100 x 50 sprite at 100 pixels per unit with a centred pivot, this is (50, 25): pixel
    // (0, 0) maps to (-0.5, 0.25) and pixel (100, 50) to (0.5, -0.25). With flipX the first
    // becomes (0.5, 0.25).
    const Vector2 pivot{sprite.pivot().x * w, sprite.pivot().y * h};
    // Pixel rows run down, world y up; the pivot lands on the object's origin and flips mirror about it.
    return {sx / ppu, 0, 0, -sy / ppu, -sx * pivot.x / ppu, sy * (h - pivot.y) / ppu};
}

void SdlWorldCanvas::DrawSprite(const Sprite& sprite, const Affine2D& world, Color tint, bool flipX, bool flipY) {
    if (tint.a <= 0 || sprite.width() <= 0 || sprite.height() <= 0) return;
    const Affine2D m = view_ * world * SpritePixelsToLocal(sprite, flipX, flipY);
    const SpriteRect& r = sprite.rect();
    const float w = float(r.width), h = float(r.height);
    const SDL_Rect src{r.x, r.y, r.width, r.height};
    // The output lengths of one sprite pixel's two edges; a zero one, as from a scale of 0, shows
    // nothing and would divide by zero below.
    const float ux = std::hypot(m.a, m.b), vy = std::hypot(m.c, m.d);
    if (ux <= 0 || vy <= 0) return;
    const float dot = (m.a * m.c + m.b * m.d) / (ux * vy);
    const bool rightAngles = std::abs(dot) < 1e-4f;
    const Vector2 centre = m.Apply({w / 2, h / 2});
    // The rectangle as it would lie unturned, set around the mapped centre because SDL rotates
    // about the middle of dst when given no other point.
    const SDL_FRect dst{centre.x - ux * w / 2, centre.y - vy * h / 2, ux * w, vy * h};
    const bool mirrored = m.mirrored();
    const float angle = std::atan2(m.b, m.a) * 57.29577951f;
    // Upright, the common case: a plain copy, on a CPU renderer from a copy already scaled to its size.
    if (rightAngles && !mirrored && std::abs(angle) < 1e-3f) {
        sprites_.Copy(sprite, dst, tint);
        return;
    }
    SDL_Texture* texture = sprites_.textures().Get(sprite);
    if (!texture) return;

    if (rightAngles) {
        // A copy of the texture rectangle, rotated about its centre and mirrored.
        SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
        SDL_SetTextureAlphaMod(texture, Channel(tint.a));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Turned pixels are filtered, as upright ones are: SDL's software renderer rotates by the texture's mode.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The angle is that of the sprite's x axis, so a mirrored sprite only needs its y axis
        // reversed: flipX alone becomes 180 degrees plus a vertical flip, the same picture as a
        // horizontal flip.
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }

    // Sheared by a parent's uneven scale: two textured triangles.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Modulation stays on a texture between draws, so a rotated copy's tint is cleared; here the
    // vertices carry the tint.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Color c = ToSdl(tint);
    const float u0 = float(r.x) / float(tw), v0 = float(r.y) / float(th);
    const float u1 = float(r.x + r.width) / float(tw), v1 = float(r.y + r.height) / float(th);
    const SDL_Vertex quad[4] = {{ToPoint(m.Apply({0, 0})), c, {u0, v0}},
                                {ToPoint(m.Apply({w, 0})), c, {u1, v0}},
                                {ToPoint(m.Apply({w, h})), c, {u1, v1}},
                                {ToPoint(m.Apply({0, h})), c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad, 4, indices, 6);
}

void SdlWorldCanvas::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    // A fan from the first point covers a convex polygon.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        for (const Vector2& p : {points[0], points[i], points[i + 1]})
            vertices_.push_back({ToPoint(view_.Apply(p)), c, {0, 0}});
    // Without indices every three vertices are one triangle: 5 points give 3 triangles, 9
    // vertices.
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SdlWorldCanvas::DrawPolyline(std::span<const Vector2> points, bool closed, float width, Color color) {
    if (points.size() < 2 || color.a <= 0 || width <= 0) return;
    const SDL_Color c = ToSdl(color);
    const size_t n = points.size();
    const size_t segments = closed ? n : n - 1;
    // Each point's miter: joined segments meet without gaps; a spike at a sharp corner is cut at twice the width.
    std::vector<Vector2>& offsets = offsets_;
    offsets.resize(n);
    const float half = width / 2;
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // Adding n before subtracting keeps the unsigned index from wrapping below 0. An open
        // line's ends also get a wrapped neighbour here, but hasPrev and hasNext keep it out of
        // the directions.
        const Vector2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        Vector2 dIn = hasPrev ? (cur - prev) : (next - cur);
        Vector2 dOut = hasNext ? (next - cur) : (cur - prev);
        const float lIn = dIn.Magnitude(), lOut = dOut.Magnitude();
        // A repeated point has no direction of its own and borrows its other neighbour's. dOut is
        // still unnormalized here, hence the division by lOut; if both lengths are 0, the offset
        // comes out as zero.
        dIn = lIn > 0 ? dIn / lIn : dOut / std::max(lOut, 1e-9f);
        dOut = lOut > 0 ? dOut / lOut : dIn;
        const Vector2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vector2 miter = nIn + nOut;
        const float ml = miter.Magnitude();
        miter = ml > 1e-6f ? miter / ml : nOut;
        const float cosHalf = miter.x * nOut.x + miter.y * nOut.y;
        // Half the width over the cosine of half the turn: at width 2 a right-angle corner gives 1
        // / 0.707 = 1.41. The cap of 4 takes over once that cosine drops below 0.25.
        const float length = std::min(half / std::max(cosHalf, 1e-3f), 2 * width);
        offsets[i] = miter * length;
    }
    vertices_.clear();
    for (size_t s = 0; s < segments; ++s) {
        const size_t i = s, j = (s + 1) % n;
        // Offsets are added before the view is applied, so the width is in world units and zooms
        // with the scene.
        const Vector2 a0 = view_.Apply(points[i] + offsets[i]), a1 = view_.Apply(points[i] - offsets[i]);
        const Vector2 b0 = view_.Apply(points[j] + offsets[j]), b1 = view_.Apply(points[j] - offsets[j]);
        for (const Vector2& p : {a0, b0, b1, a0, b1, a1}) vertices_.push_back({ToPoint(p), c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

} // namespace Engine
