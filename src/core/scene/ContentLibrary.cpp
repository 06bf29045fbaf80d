// SPDX-License-Identifier: MIT
#include "core/scene/ContentLibrary.h"

#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentFile.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/SceneReadContext.h"
#include "core/scene/Template.h"

#include <fmt/format.h>

namespace Engine {

ContentLibrary::ContentLibrary(std::filesystem::path root, const AssetLoaders& loaders)
    : root_(std::move(root)), loaders_(loaders) {}

ContentLibrary::~ContentLibrary() = default;

std::optional<std::filesystem::path> ContentLibrary::Resolve(const std::string& path,
                                                             std::vector<ContentProblem>& problems) const {
    std::string error;
    std::optional<std::filesystem::path> file = ContentFile::Resolve(root_, path, error);
    if (!file) {
        problems.push_back({path, "", error});
        return file;
    }
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) {
        problems.push_back({path, "", MissingFile(path)});
        return std::nullopt;
    }
    return file;
}

bool ContentLibrary::Missing(const std::string& path) const {
    std::string error;
    const std::optional<std::filesystem::path> file = ContentFile::Resolve(root_, path, error);
    std::error_code ec;
    return file && !std::filesystem::exists(*file, ec);
}

std::string ContentLibrary::MissingFile(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path tried = std::filesystem::absolute(root_ / path, ec).lexically_normal();
    // The files beside the one named, by their content paths.
    std::vector<std::string> siblings;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::directory_iterator it(root_ / folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (it->is_regular_file(statusError)) siblings.push_back((folder / it->path().filename()).generic_string());
    }
    return "no file \"" + path + "\" (looked for " + tried.string() + ")" + DidYouMean(path, siblings);
}

namespace {

// Builds the value as the library's own parser does, and stops at the first array or object nested past the
// limit: the depth is counted as the parse goes, which a callback on every token would cost a fifth of the parse.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    DepthLimitedBuilder(Json& root, int limit) : Base(root, true), limit_(limit) {}
    bool start_object(std::size_t n) { return Deeper() && Base::start_object(n); }
    bool start_array(std::size_t n) { return Deeper() && Base::start_array(n); }
    bool end_object() { return --depth_, Base::end_object(); }
    bool end_array() { return --depth_, Base::end_array(); }

private:
    bool Deeper() { return ++depth_ <= limit_; }
    int depth_ = 0;
    int limit_;
};

} // namespace

std::optional<Json> ContentLibrary::ReadJson(const std::string& path, std::vector<ContentProblem>& problems) const {
    const std::optional<std::filesystem::path> file = Resolve(path, problems);
    if (!file) return std::nullopt;
    std::string error;
    const std::optional<std::string> text = ContentFile::Read(*file, ContentFile::kMaxJsonBytes, error);
    if (!text) {
        problems.push_back({path, "", error});
        return std::nullopt;
    }
    return ParseJson(*text, path, problems);
}

std::optional<Json> ContentLibrary::ParseJson(std::string_view text, const std::string& path,
                                              std::vector<ContentProblem>& problems) {
    // Readers of the parsed value recurse over its nesting; a bound keeps a hostile file from exhausting the stack.
    try {
        Json j;
        DepthLimitedBuilder builder(j, kMaxJsonDepth);
        // A malformed file throws; the builder's stop at the limit is the one way to answer false.
        if (Json::sax_parse(text, &builder)) return j;
        problems.push_back({path, "", fmt::format("nested deeper than {} levels", kMaxJsonDepth)});
    } catch (const Json::parse_error& e) {
        // The library's text already names line and column; keep that part and drop its exception prefix.
        std::string what = e.what();
        const auto at = what.find("at line");
        problems.push_back({path, "", "malformed JSON " + (at == std::string::npos ? what : what.substr(at))});
    } catch (const Json::exception& e) {
        problems.push_back({path, "", std::string("malformed JSON: ") + e.what()});
    }
    return std::nullopt;
}

std::shared_ptr<void> ContentLibrary::Load(const std::string& path, const TypeInfo* wanted,
                                           std::vector<ContentProblem>& problems) {
    const bool asTemplate = wanted == &TypeInfoFor<Template>();
    const Entry& e = Cached(path, wanted, asTemplate);
    problems.insert(problems.end(), e.problems.begin(), e.problems.end());
    if (!e.asset) return nullptr;
    if (wanted && e.type != wanted) {
        problems.push_back({path, "", "is " + (e.type ? e.type->name : std::string("an asset")) + ", not " + wanted->name});
        return nullptr;
    }
    return e.asset;
}

std::shared_ptr<Template> ContentLibrary::LoadTemplate(const std::string& path, std::vector<ContentProblem>& problems) {
    return std::static_pointer_cast<Template>(Load(path, &TypeInfoFor<Template>(), problems));
}

std::shared_ptr<void> ContentLibrary::LoadResource(std::string_view path, const TypeInfo& type) {
    const std::string base = "resources/" + std::string(path);
    std::vector<std::string> extensions = loaders_.ExtensionsFor(type);
    if (type.kind == TypeKind::Record) extensions.push_back(".json");
    for (const auto& ext : extensions) {
        const std::string file = base + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root_ / file, ec)) continue;
        std::vector<ContentProblem> problems;
        return Load(file, &type, problems);
    }
    return nullptr;
}

void ContentLibrary::Release(const void* asset) {
    auto it = paths_.find(asset);
    if (it == paths_.end()) return;
    cache_.erase(it->second);
    paths_.erase(it);
}

void ContentLibrary::ForgetAll() {
    cache_.clear();
    paths_.clear();
}

std::string ContentLibrary::PathOf(const void* asset) const {
    auto it = paths_.find(asset);
    return it == paths_.end() ? std::string() : it->second;
}

const ContentLibrary::Entry& ContentLibrary::Cached(const std::string& path, const TypeInfo* wanted, bool asTemplate) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    if (loading_.count(path)) {
        // A template or data asset that names itself, directly or through others: report, do not recurse.
        cycle_ = Entry{nullptr, nullptr, {{path, "", "refers to itself through its own assets"}}};
        return cycle_;
    }
    loading_.insert(path);
    Entry e = asTemplate ? LoadTemplateEntry(path) : LoadEntry(path, wanted);
    loading_.erase(path);
    if (e.asset) paths_[e.asset.get()] = path;
    return cache_.emplace(path, std::move(e)).first->second;
}

ContentLibrary::Entry ContentLibrary::LoadEntry(const std::string& path, const TypeInfo* wanted) {
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".json") return LoadDataAsset(path, wanted);
    if (const AssetLoaders::Loader* loader = loaders_.Find(ext)) return LoadWithLoader(path, *loader);
    return Entry{nullptr, nullptr, {{path, "", "no loader for \"" + ext + "\" files"}}};
}

ContentLibrary::Entry ContentLibrary::LoadWithLoader(const std::string& path, const AssetLoaders::Loader& loader) {
    Entry e;
    const std::optional<std::filesystem::path> file = Resolve(path, e.problems);
    if (!file) return e;
    std::string error;
    std::shared_ptr<void> asset = loader.load(*file, depth_, error);
    if (!asset) return Entry{nullptr, nullptr, {{path, "", error.empty() ? "cannot be read" : error}}};
    return Entry{std::move(asset), loader.type, {}};
}

ContentLibrary::Entry ContentLibrary::LoadDataAsset(const std::string& path, const TypeInfo* wanted) {
    Entry e;
    std::optional<Json> j = ReadJson(path, e.problems);
    if (!j) return e;
    if (!j->is_object()) {
        e.problems.push_back({path, "", "expected an object with \"type\", got " + DescribeJson(*j)});
        return e;
    }
    auto typeKey = j->find("type");
    if (typeKey == j->end() || !typeKey->is_string()) {
        e.problems.push_back({path, "/type", "a data asset names its type in \"type\""});
        return e;
    }
    const std::string typeName = typeKey->get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || type->kind != TypeKind::Record) {
        std::vector<std::string> records;
        for (const TypeInfo* t : TypeRegistry::Global().All())
            if (t->kind == TypeKind::Record) records.push_back(t->name);
        e.problems.push_back({path, "/type", "unknown data type \"" + typeName + "\"" + DidYouMean(typeName, records)});
        return e;
    }
    if (wanted && type != wanted) {
        e.problems.push_back({path, "/type", "is " + type->name + ", expected " + wanted->name});
        return e;
    }
    if (!type->createInstance) {
        e.problems.push_back({path, "/type", type->name + " cannot be made from data"});
        return e;
    }
    std::shared_ptr<void> asset = type->createInstance();
    j->erase("type");
    SceneReadContext ctx(path, e.problems, this);
    ReadRecordFields(*type, asset.get(), *j, ctx, true);
    // Nothing checks a data asset after it loads, as scenes are checked: its faults are its file's load problems.
    if (e.problems.empty()) {
        std::vector<ContentProblem> faults;
        for (const auto& check : type->configurationChecks) check(asset.get(), faults);
        for (ContentProblem& f : faults)
            if (!f.warning) e.problems.push_back({path, f.pointer, std::move(f.message)});
    }
    if (e.problems.empty()) {
        e.asset = std::move(asset);
        e.type = type;
    }
    return e;
}

ContentLibrary::Entry ContentLibrary::LoadTemplateEntry(const std::string& path) {
    Entry e;
    std::optional<Json> j = ReadJson(path, e.problems);
    if (!j) return e;
    auto object = j->is_object() ? j->find("object") : j->end();
    if (!j->is_object() || object == j->end()) {
        e.problems.push_back({path, "", "a template holds one object in \"object\""});
        return e;
    }
    SceneLoader loader(*this);
    std::unique_ptr<SceneObject> tree = loader.ReadObjectTree(*object, path, e.problems);
    if (!tree || !e.problems.empty()) return e;
    e.asset = std::make_shared<Template>(path, std::move(tree));
    e.type = &TypeInfoFor<Template>();
    return e;
}

} // namespace Engine
