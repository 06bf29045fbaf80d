// SPDX-License-Identifier: MIT
#include "platform/render/Sprite.h"

#include "core/registry/Json.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentFile.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/ContentLimits.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/PngHeader.h"
#include "platform/render/SpriteImage.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>

namespace Engine {

namespace {

// Loads PNG sprites with an optional metadata file beside them, cuts named frames out of a sheet,
// and reads and writes sprite references in JSON. Load checks the PNG header, finds or makes the
// shared image, then applies the metadata; View makes further sprites that share the sheet's image
// and differ only in rectangle, scale and pivot. The value type at the end ties this to content:
// Read loads the sheet and asks for a view when the reference overrides something, and Write does
// the reverse. Problems are collected in a list, and a null or false result tells the caller to
// stop.
bool ReadVector(const Json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Reads the metadata file's placement and frames into sprite; false, with a problem at the key at fault, when
// they cannot be.
bool ReadMetadata(const Json& meta, Sprite& sprite, const std::string& file, std::vector<ContentProblem>& problems) {
    // Always returns false, so each check can report and leave in one statement.
    const auto fail = [&](std::string pointer, std::string message) {
        problems.push_back({file, std::move(pointer), std::move(message)});
        return false;
    };
    if (!meta.is_object()) return fail("/", "expected an object");
    // Starts from the sprite's present values, so a key left out keeps them.
    float ppu = sprite.pixelsPerUnit();
    Vector2 pivot = sprite.pivot();
    if (auto it = meta.find("pixelsPerUnit"); it != meta.end()) {
        if (!it->is_number() || !(it->get<float>() > 0)) return fail("/pixelsPerUnit", "expected a positive number");
        ppu = it->get<float>();
    }
    if (auto it = meta.find("pivot"); it != meta.end() && !ReadVector(*it, pivot)) return fail("/pivot", "expected [x, y]");
    // The sprite is changed as reading goes on, so a later failure leaves it partly filled; Load
    // drops it in that case.
    sprite.SetPlacement(ppu, pivot);
    auto frames = meta.find("frames");
    if (frames == meta.end()) return true;
    if (!frames->is_object()) return fail("/frames", "expected an object of named frames");
    if (frames->size() > ContentLimits::kFramesPerSheet)
        return fail("/frames", fmt::format("{} frames; the frame limit is {} frames per sheet", frames->size(),
                                           ContentLimits::kFramesPerSheet));
    for (const auto& [name, f] : frames->items()) {
        // Frame names are free text, so the name is escaped: a "/" in it would otherwise read as
        // another level of the pointer.
        const std::string at = "/frames/" + EscapePointerToken(name);
        Sprite::Frame frame;
        const Json* rect = f.is_object() && f.contains("rect") ? &f["rect"] : nullptr;
        if (!rect || !rect->is_array() || rect->size() != 4)
            return fail(at + "/rect", "expected [x, y, width, height] in pixels");
        // Read wide, so that a corner beyond the largest int is outside the image rather than an overflow.
        std::int64_t r[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const Json& v = (*rect)[i];
            if (!v.is_number_integer()) return fail(at + "/rect", "expected whole pixels");
            // Values above the int range all become 2147483648, one more than any image side can
            // be, and so fail the bounds check below. Two such values still add up without
            // overflow in 64 bits.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT32_MAX)) r[i] = std::int64_t(INT32_MAX) + 1;
            else r[i] = v.get<std::int64_t>();
        }
        const std::int64_t w = sprite.width(), h = sprite.height();
        // The far edge may touch the image's edge: in a 64 x 64 image [48, 0, 16, 16] fits, since
        // 48 + 16 is not above 64, while [49, 0, 16, 16] is refused. Only after this is the
        // narrowing to int below free of loss.
        if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > w || r[1] + r[3] > h)
            return fail(at + "/rect", fmt::format("not inside the {} x {} image", w, h));
        frame.rect = {int(r[0]), int(r[1]), int(r[2]), int(r[3])};
        // Without a "pivot" key the frame keeps the pivot Frame starts with, not the sheet's.
        if (auto p = f.find("pivot"); p != f.end() && !ReadVector(*p, frame.pivot)) return fail(at + "/pivot", "expected [x, y]");
        sprite.AddFrame(name, frame);
    }
    return true;
}

} // namespace

// The path is copied into both arguments instead of moved into one, because the order in which
// arguments are evaluated is not fixed.
Sprite::Sprite(SDL_Surface* surface, std::string path)
    : Sprite(std::make_shared<SpriteImage>(surface, path), path) {}

// The rectangle covers the whole image. It is read through the member image_, as the parameter has
// been moved from by then; image_ must therefore be initialised before rect_.
Sprite::Sprite(std::shared_ptr<SpriteImage> image, std::string path)
    : image_(std::move(image)), path_(std::move(path)), rect_{0, 0, image_->width(), image_->height()} {}

// A view shares the sheet's image and keeps the sheet alive. The path is read through sheet_,
// because the parameter is empty after the move.
Sprite::Sprite(std::shared_ptr<const Sprite> sheet, std::string frameName, SpriteRect rect, float pixelsPerUnit,
               Vector2 pivot)
    : image_(sheet->image_), sheet_(std::move(sheet)), path_(sheet_->path_), frameName_(std::move(frameName)),
      rect_(rect), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {}

const std::shared_ptr<SDL_Surface>& Sprite::pixels() const { return image_->Pixels(); }

void Sprite::SetPlacement(float pixelsPerUnit, Vector2 pivot) {
    // A scale of zero or less is ignored and the old one stays, while the pivot is taken as given.
    if (pixelsPerUnit > 0) pixelsPerUnit_ = pixelsPerUnit;
    pivot_ = pivot;
}

// Cuts a sprite from a sheet. An empty frame name means the sheet's whole rectangle, even when
// sprite is itself a view of one frame. A pixelsPerUnit of 0 or less takes the sheet's, and a null
// pivot takes the frame's, or the sheet's when no frame is named.
std::shared_ptr<Sprite> Sprite::View(const std::shared_ptr<Sprite>& sprite, const std::string& frame,
                                     float pixelsPerUnit, const Vector2* pivot, std::vector<ContentProblem>& problems) {
    // A view of a view is cut from the same sheet.
    std::shared_ptr<const Sprite> sheet = sprite->sheet_ ? sprite->sheet_ : std::shared_ptr<const Sprite>(sprite);
    SpriteRect rect = sheet->rect_;
    Vector2 framePivot = sheet->pivot_;
    if (!frame.empty()) {
        auto it = sheet->frames_.find(frame);
        if (it == sheet->frames_.end()) {
            std::vector<std::string> names;
            // Gathered only on failure, to suggest a similar name in the message.
            for (const auto& [name, f] : sheet->frames_) names.push_back(name);
            problems.push_back({sheet->path_, "", fmt::format("has no frame \"{}\"{}", frame, DidYouMean(frame, names))});
            return nullptr;
        }
        rect = it->second.rect;
        framePivot = it->second.pivot;
    }
    return std::shared_ptr<Sprite>(new Sprite(sheet, frame, rect, pixelsPerUnit > 0 ? pixelsPerUnit : sheet->pixelsPerUnit_,
                                              pivot ? *pivot : framePivot));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& file, std::vector<ContentProblem>& problems, bool decodeNow) {
    std::optional<std::string> bytes = ContentFile::Read(file, ContentFile::kMaxImageBytes, problems);
    if (!bytes) return nullptr;
    // The header is checked before any decoding, and gives the image its size without its pixels.
    const std::optional<PngHeader> header = PngHeader::Read(*bytes, file, problems);
    if (!header) return nullptr;
    ImagePrefetch* prefetch = Service<ImagePrefetch>();
    // The bytes are passed without being moved, because they are still needed below when there is
    // no prefetched image to take.
    std::shared_ptr<SpriteImage> image = prefetch ? prefetch->Take(file, *bytes) : nullptr;
    if (!image) image = std::make_shared<SpriteImage>(std::move(*bytes), file, int(header->width), int(header->height));
    // Without decodeNow the pixels are not decoded here, so a file with a good header and damaged
    // image data is not reported by this step.
    if (decodeNow && !image->Decode(problems)) return nullptr;
    auto sprite = std::make_shared<Sprite>(std::move(image), file);
    std::filesystem::path meta(file);
    // Replaces the last extension, so "hero.png" looks for "hero.sprite.json".
    meta.replace_extension(".sprite.json");
    std::error_code ec;
    // The status is that of the entry itself, not of a link's target. A link leading nowhere still
    // counts as present and is reported by the read below, instead of the sprite quietly loading
    // without its frames.
    if (std::filesystem::exists(std::filesystem::symlink_status(meta, ec))) {
        // The sheet's file lies beside its image, in the same folder once links are resolved; its problems name it
        // as the image is named.
        const size_t from = problems.size();
        const std::optional<std::string> text = ContentFile::ReadIn(
            meta.parent_path(), meta.filename().string(), ContentFile::kMaxJsonBytes, problems, "the image's folder");
        // Only the problems added since from are renamed; earlier ones in the caller's list may
        // belong to other files.
        for (size_t i = from; i < problems.size(); ++i) problems[i].file = meta.string();
        if (!text) return nullptr;
        const auto j = ContentLibrary::ParseJson(*text, meta.string(), problems);
        if (!j) {
            // Makes sure a null result comes with at least one problem, even if the parser added
            // none.
            if (problems.size() == from) problems.push_back({meta.string(), "", "cannot be read"});
            return nullptr;
        }
        if (!ReadMetadata(*j, *sprite, meta.string(), problems)) return nullptr;
    }
    return sprite;
}

// Builds a sprite from bytes in memory. Unlike Load it decodes at once and looks for neither a
// prefetched image nor metadata, so the result has no frames. The bytes are copied, and the
// caller's view need not outlive the call.
std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes, const std::string& path,
                                       std::vector<ContentProblem>& problems) {
    const std::optional<PngHeader> header = PngHeader::Read(bytes, path, problems);
    if (!header) return nullptr;
    auto image = std::make_shared<SpriteImage>(std::string(bytes), path, int(header->width), int(header->height));
    if (!image->Decode(problems)) return nullptr;
    return std::make_shared<Sprite>(std::move(image), path);
}

void Sprite::RegisterLoader(AssetLoaders& loaders) {
    loaders.Add(".png", TypeInfoFor<Sprite>(), [](const std::filesystem::path& file, AssetLoaders::Depth depth,
                                                  std::vector<ContentProblem>& problems) {
        // Only the Complete depth decodes the pixels. The cast to void keeps the shared ownership
        // and the right deleter; the reader gets the type back by casting to Sprite again.
        return std::static_pointer_cast<void>(Load(file.string(), problems, depth == AssetLoaders::Depth::Complete));
    });
}

namespace {

// Handles a sprite reference in content: null, a plain asset reference, or an object that may add
// "frame", "pixelsPerUnit" and "pivot" to it.
class SpriteValueType final : public AssetValueType {
public:
    SpriteValueType()
        : AssetValueType(detail::AssetAccess<Sprite>::Make(), &detail::MakeValue<std::shared_ptr<Sprite>>) {}
    std::string Name() const override { return "asset Sprite"; }
    void Read(void* dst, const Json& j, ReadContext& c) const override;
    Json Write(const void* src, WriteContext& w) const override;
};

void SpriteValueType::Read(void* dst, const Json& j, ReadContext& c) const {
    auto& d = *static_cast<std::shared_ptr<Sprite>*>(dst);
    if (j.is_null()) {
        d.reset();
        return;
    }
    auto loaded = std::static_pointer_cast<Sprite>(c.LoadAsset(j, TypeInfoFor<Sprite>()));
    // The value keeps what it held when loading fails.
    if (!loaded) return;
    const std::string frame = j.is_object() && j.contains("frame") && j["frame"].is_string() ? j["frame"].get<std::string>() : "";
    if (j.is_object() && j.contains("frame") && !j["frame"].is_string()) c.Error("\"frame\" expects a frame name");
    float ppu = 0;
    // On JSON that is not an object, find returns end(), so a plain reference passes through this
    // and the pivot check untouched. A bad value is reported and then treated as absent.
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        if (!it->is_number() || !(it->get<float>() > 0)) c.Error("\"pixelsPerUnit\" expects a positive number");
        else ppu = it->get<float>();
    }
    Vector2 pivot;
    bool hasPivot = false;
    if (auto it = j.find("pivot"); it != j.end()) {
        hasPivot = ReadVector(*it, pivot);
        if (!hasPivot) c.Error("\"pivot\" expects [x, y]");
    }
    // With nothing overridden the loaded sprite itself is stored, not a view of it. Write relies
    // on this difference to tell a plain reference from a view.
    if (frame.empty() && ppu <= 0 && !hasPivot) {
        d = std::move(loaded);
        return;
    }
    // View reports in a list of its own, and its entries are passed on as errors of this context.
    // If it fails, the old value stays.
    std::vector<ContentProblem> problems;
    if (auto view = Sprite::View(loaded, frame, ppu, hasPivot ? &pivot : nullptr, problems)) d = std::move(view);
    else for (const ContentProblem& p : problems) c.Error(p.file + " " + p.message);
}

Json SpriteValueType::Write(const void* src, WriteContext& w) const {
    const auto& v = *static_cast<const std::shared_ptr<Sprite>*>(src);
    if (!v) return nullptr;
    const Sprite& sheet = v->sheet();
    Json out = w.AssetReference(&sheet, TypeInfoFor<Sprite>());
    // A sprite that is its own sheet needs no extra keys, and a reference that is not an object
    // has no place for them.
    if (&sheet == v.get() || !out.is_object()) return out;
    if (!v->frameName().empty()) out["frame"] = v->frameName();
    // Left out when equal to the sheet's, since Read falls back to that same value.
    if (v->pixelsPerUnit() != sheet.pixelsPerUnit()) out["pixelsPerUnit"] = v->pixelsPerUnit();
    // Written for every view, even when it equals the frame's own pivot, so reading it back does
    // not depend on the metadata's pivot.
    out["pivot"] = Json::array({v->pivot().x, v->pivot().y});
    return out;
}

} // namespace

const ValueType& ValueTraits<std::shared_ptr<Sprite>>::Type() {
    // Made on first use and kept for the rest of the run, so the reference returned stays valid
    // and is the same for every caller.
    static const SpriteValueType type;
    return type;
}

} // namespace Engine
