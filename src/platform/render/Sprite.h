// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "core/registry/ValueTraits.h"
#include "core/scene/ContentProblem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Engine {

class AssetLoaders;
class SpriteImage;

/// A rectangle of an image's pixels: origin at the image's top-left corner, y down, as image editors show it.
struct SpriteRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const SpriteRect&) const = default;
};

/// An image file, or a named part of one (a frame of a sprite sheet), with how it sits in the world:
/// pixels per world unit (default 100) and a pivot (0 to 1 from the bottom-left of its rectangle, default the
/// centre) that lies on its object's position. Its pixels are decoded when first drawn (SpriteImage). Loaded once per path by the game's content library and shared by
/// every field and Resources::Load that names it; frames share their sheet's pixels.
///
/// A sheet's placement and frames come from metadata beside the image (sprites/bird.png: sprites/bird.sprite.json):
/// {"pixelsPerUnit": 64, "pivot": [0.5, 0], "frames": {"wing": {"rect": [0, 0, 32, 16], "pivot": [0, 0.5]}}}.
/// A reference picks a frame and may override the placement: {"asset": "sprites/bird.png", "frame": "wing",
/// "pixelsPerUnit": 32, "pivot": [0.5, 0.5]}.
class Sprite {
public:
    /// One named part of a sheet.
    struct Frame {
        SpriteRect rect;
        Vector2 pivot{0.5f, 0.5f};
    };

    /// The whole image; takes ownership of surface.
    Sprite(SDL_Surface* surface, std::string path);
    /// The whole image of pixels decoded when first asked for.
    Sprite(std::shared_ptr<SpriteImage> image, std::string path);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Reads an image file (PNG, at most PngHeader::kMaxSide pixels a side) and its metadata file, if any; null,
    /// with problems naming the file at fault, when either cannot be read. The pixels are decoded at first use,
    /// unless decodeNow.
    static std::shared_ptr<Sprite> Load(const std::string& file, std::vector<ContentProblem>& problems,
                                        bool decodeNow = false);
    /// Decodes the bytes of a PNG file read from path now, without its metadata.
    static std::shared_ptr<Sprite> Decode(std::string_view bytes, const std::string& path,
                                          std::vector<ContentProblem>& problems);
    /// Installs the ".png" loader, so scene data {"asset": "sprites/bird.png"} and resources make sprites; a load
    /// completed by the library (perch check) decodes the pixels, so a damaged body is a problem of the file.
    static void RegisterLoader(AssetLoaders& loaders);

    /// The rectangle's size in pixels.
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }
    const std::string& path() const { return path_; }
    /// The whole image's pixels, shared by the sheet and its frames: decoded by the first call, null when they
    /// cannot be (logged once).
    SDL_Surface* surface() const { return pixels().get(); }
    const std::shared_ptr<SDL_Surface>& pixels() const;
    /// The image behind the pixels.
    const std::shared_ptr<SpriteImage>& image() const { return image_; }
    /// The part of surface() this sprite shows.
    const SpriteRect& rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 pivot() const { return pivot_; }
    /// Size in world units at scale 1.
    Vector2 worldSize() const { return {float(rect_.width) / pixelsPerUnit_, float(rect_.height) / pixelsPerUnit_}; }

    /// The sheet this sprite was cut from or placed anew from (itself for a loaded image).
    const Sprite& sheet() const { return sheet_ ? *sheet_ : *this; }
    /// The frame's name, empty for a whole image.
    const std::string& frameName() const { return frameName_; }
    /// The sheet's frames by name.
    const std::map<std::string, Frame>& frames() const { return sheet().frames_; }

    /// A view of sheet's frame name (empty: the whole image), with its pixels per unit and pivot overridden where
    /// given (a pixels per unit of 0 or less and a null pivot keep the frame's). Null, with a problem naming the
    /// sheet, for an unknown frame.
    static std::shared_ptr<Sprite> View(const std::shared_ptr<Sprite>& sheet, const std::string& frame,
                                        float pixelsPerUnit, const Vector2* pivot, std::vector<ContentProblem>& problems);
    /// Sets the whole image's placement; frames cut later keep their own pivots.
    void SetPlacement(float pixelsPerUnit, Vector2 pivot);
    void AddFrame(std::string name, Frame frame) { frames_[std::move(name)] = frame; }

private:
    Sprite(std::shared_ptr<const Sprite> sheet, std::string frameName, SpriteRect rect, float pixelsPerUnit,
           Vector2 pivot);

    std::shared_ptr<SpriteImage> image_;
    std::shared_ptr<const Sprite> sheet_;
    std::string path_;
    std::string frameName_;
    SpriteRect rect_;
    float pixelsPerUnit_ = 100;
    Vector2 pivot_{0.5f, 0.5f};
    std::map<std::string, Frame> frames_;
};

/// A sprite field reads {"asset": path} with the optional "frame", "pixelsPerUnit" and "pivot" of the reference.
template <>
struct ValueTraits<std::shared_ptr<Sprite>> {
    static const ValueType& Type();
};

} // namespace Engine
