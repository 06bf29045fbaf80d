// SPDX-License-Identifier: MIT
#include "platform/render/Sprite.h"

#include "core/registry/Json.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentFile.h"
#include "core/scene/ContentLibrary.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/PngHeader.h"
#include "platform/render/SpriteImage.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {

namespace {

bool ReadVector(const Json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Reads the metadata file's placement and frames into sprite; answers an error message naming the key at fault.
std::string ReadMetadata(const Json& meta, Sprite& sprite) {
    if (!meta.is_object()) return "/: expected an object";
    float ppu = sprite.pixelsPerUnit();
    Vector2 pivot = sprite.pivot();
    if (auto it = meta.find("pixelsPerUnit"); it != meta.end()) {
        if (!it->is_number() || !(it->get<float>() > 0)) return "/pixelsPerUnit: expected a positive number";
        ppu = it->get<float>();
    }
    if (auto it = meta.find("pivot"); it != meta.end() && !ReadVector(*it, pivot)) return "/pivot: expected [x, y]";
    sprite.SetPlacement(ppu, pivot);
    auto frames = meta.find("frames");
    if (frames == meta.end()) return {};
    if (!frames->is_object()) return "/frames: expected an object of named frames";
    for (const auto& [name, f] : frames->items()) {
        const std::string at = "/frames/" + name;
        Sprite::Frame frame;
        const Json* rect = f.is_object() && f.contains("rect") ? &f["rect"] : nullptr;
        if (!rect || !rect->is_array() || rect->size() != 4)
            return at + "/rect: expected [x, y, width, height] in pixels";
        for (const auto& v : *rect)
            if (!v.is_number_integer()) return at + "/rect: expected whole pixels";
        frame.rect = {(*rect)[0].get<int>(), (*rect)[1].get<int>(), (*rect)[2].get<int>(), (*rect)[3].get<int>()};
        const int w = sprite.width(), h = sprite.height();
        if (frame.rect.x < 0 || frame.rect.y < 0 || frame.rect.width <= 0 || frame.rect.height <= 0 ||
            frame.rect.x + frame.rect.width > w || frame.rect.y + frame.rect.height > h)
            return fmt::format("{}/rect: not inside the {} x {} image", at, w, h);
        if (auto p = f.find("pivot"); p != f.end() && !ReadVector(*p, frame.pivot)) return at + "/pivot: expected [x, y]";
        sprite.AddFrame(name, frame);
    }
    return {};
}

} // namespace

Sprite::Sprite(SDL_Surface* surface, std::string path)
    : Sprite(std::make_shared<SpriteImage>(surface, path), path) {}

Sprite::Sprite(std::shared_ptr<SpriteImage> image, std::string path)
    : image_(std::move(image)), path_(std::move(path)), rect_{0, 0, image_->width(), image_->height()} {}

Sprite::Sprite(std::shared_ptr<const Sprite> sheet, std::string frameName, SpriteRect rect, float pixelsPerUnit,
               Vector2 pivot)
    : image_(sheet->image_), sheet_(std::move(sheet)), path_(sheet_->path_), frameName_(std::move(frameName)),
      rect_(rect), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {}

const std::shared_ptr<SDL_Surface>& Sprite::pixels() const { return image_->Pixels(); }

void Sprite::SetPlacement(float pixelsPerUnit, Vector2 pivot) {
    if (pixelsPerUnit > 0) pixelsPerUnit_ = pixelsPerUnit;
    pivot_ = pivot;
}

std::shared_ptr<Sprite> Sprite::View(const std::shared_ptr<Sprite>& sprite, const std::string& frame,
                                     float pixelsPerUnit, const Vector2* pivot, std::string& error) {
    // A view of a view is cut from the same sheet.
    std::shared_ptr<const Sprite> sheet = sprite->sheet_ ? sprite->sheet_ : std::shared_ptr<const Sprite>(sprite);
    SpriteRect rect = sheet->rect_;
    Vector2 framePivot = sheet->pivot_;
    if (!frame.empty()) {
        auto it = sheet->frames_.find(frame);
        if (it == sheet->frames_.end()) {
            std::vector<std::string> names;
            for (const auto& [name, f] : sheet->frames_) names.push_back(name);
            error = fmt::format("{} has no frame \"{}\"{}", sheet->path_, frame, DidYouMean(frame, names));
            return nullptr;
        }
        rect = it->second.rect;
        framePivot = it->second.pivot;
    }
    return std::shared_ptr<Sprite>(new Sprite(sheet, frame, rect, pixelsPerUnit > 0 ? pixelsPerUnit : sheet->pixelsPerUnit_,
                                              pivot ? *pivot : framePivot));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& file, std::string& error, bool decodeNow) {
    std::optional<std::string> bytes = ContentFile::Read(file, ContentFile::kMaxImageBytes, error);
    if (!bytes) return nullptr;
    const std::optional<PngHeader> header = PngHeader::Read(*bytes, error);
    if (!header) return nullptr;
    ImagePrefetch* prefetch = Service<ImagePrefetch>();
    std::shared_ptr<SpriteImage> image = prefetch ? prefetch->Take(file, *bytes) : nullptr;
    if (!image) image = std::make_shared<SpriteImage>(std::move(*bytes), file, int(header->width), int(header->height));
    if (decodeNow && !image->Decode(error)) return nullptr;
    auto sprite = std::make_shared<Sprite>(std::move(image), file);
    std::filesystem::path meta(file);
    meta.replace_extension(".sprite.json");
    std::error_code ec;
    if (std::filesystem::exists(meta, ec)) {
        std::string readError;
        const std::optional<std::string> text = ContentFile::Read(meta, ContentFile::kMaxJsonBytes, readError);
        if (!text) {
            error = meta.filename().string() + ": " + readError;
            return nullptr;
        }
        std::vector<ContentProblem> problems;
        const auto j = ContentLibrary::ParseJson(*text, meta.filename().string(), problems);
        if (!j) {
            error = problems.empty() ? "cannot read " + meta.filename().string() : problems[0].ToString();
            return nullptr;
        }
        if (std::string fault = ReadMetadata(*j, *sprite); !fault.empty()) {
            error = "in " + meta.filename().string() + " at " + fault;
            return nullptr;
        }
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes, const std::string& path, std::string& error) {
    const std::optional<PngHeader> header = PngHeader::Read(bytes, error);
    if (!header) return nullptr;
    auto image = std::make_shared<SpriteImage>(std::string(bytes), path, int(header->width), int(header->height));
    if (!image->Decode(error)) return nullptr;
    return std::make_shared<Sprite>(std::move(image), path);
}

void Sprite::RegisterLoader(AssetLoaders& loaders) {
    loaders.Add(".png", TypeInfoFor<Sprite>(), [](const std::filesystem::path& file, AssetLoaders::Depth depth,
                                                  std::string& error) {
        return std::static_pointer_cast<void>(Load(file.string(), error, depth == AssetLoaders::Depth::Complete));
    });
}

namespace {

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
    if (!loaded) return;
    const std::string frame = j.is_object() && j.contains("frame") && j["frame"].is_string() ? j["frame"].get<std::string>() : "";
    if (j.is_object() && j.contains("frame") && !j["frame"].is_string()) c.Error("\"frame\" expects a frame name");
    float ppu = 0;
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
    if (frame.empty() && ppu <= 0 && !hasPivot) {
        d = std::move(loaded);
        return;
    }
    std::string error;
    if (auto view = Sprite::View(loaded, frame, ppu, hasPivot ? &pivot : nullptr, error)) d = std::move(view);
    else c.Error(error);
}

Json SpriteValueType::Write(const void* src, WriteContext& w) const {
    const auto& v = *static_cast<const std::shared_ptr<Sprite>*>(src);
    if (!v) return nullptr;
    const Sprite& sheet = v->sheet();
    Json out = w.AssetReference(&sheet, TypeInfoFor<Sprite>());
    if (&sheet == v.get() || !out.is_object()) return out;
    if (!v->frameName().empty()) out["frame"] = v->frameName();
    if (v->pixelsPerUnit() != sheet.pixelsPerUnit()) out["pixelsPerUnit"] = v->pixelsPerUnit();
    out["pivot"] = Json::array({v->pivot().x, v->pivot().y});
    return out;
}

} // namespace

const ValueType& ValueTraits<std::shared_ptr<Sprite>>::Type() {
    static const SpriteValueType type;
    return type;
}

} // namespace Engine
