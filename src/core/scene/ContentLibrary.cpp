// SPDX-License-Identifier: MIT
#include "core/scene/ContentLibrary.h"

#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentFile.h"
#include "core/scene/ContentFileCache.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/SceneReadContext.h"
#include "core/scene/Template.h"

#include <fmt/format.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

// Turns content paths into shared assets and answers repeated requests from memory. Load asks
// Cached, which on a first request builds an entry as a template, a data asset or the product of
// an installed loader, and keeps failures with their problems as well. Assets can refer to other
// assets, so loads nest, and loading_ holds the paths in progress to stop a cycle. cache_ goes
// from path to entry and paths_ from asset address back to path, so the two must change together;
// located_ remembers files already found.
ContentLibrary::ContentLibrary(std::filesystem::path root, const AssetLoaders& loaders)
    : root_(std::move(root)), loaders_(loaders) {}

ContentLibrary::~ContentLibrary() = default;

std::optional<std::filesystem::path> ContentLibrary::Resolve(const std::string& path,
                                                             std::vector<ContentProblem>& problems) const {
    // Successes alone are remembered, so a file that was missing is looked for again at the next
    // request.
    if (const auto it = located_.find(path); it != located_.end()) return it->second;
    std::optional<std::filesystem::path> file = ContentFile::Resolve(root_, path, problems);
    if (!file) return file;
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) {
        problems.push_back({path, "", MissingFile(path)});
        return std::nullopt;
    }
    located_.emplace(path, *file);
    return file;
}

// Rewrites the absolute names in problems from index from onward, leaving earlier ones alone. With
// root "/game", "/game/img/a.json" becomes "img/a.json".
void ContentLibrary::NameByContentPaths(std::vector<ContentProblem>& problems, size_t from,
                                        const std::filesystem::path& file, const std::string& path) const {
    if (from >= problems.size()) return;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root_, ec);
    for (size_t i = from; i < problems.size(); ++i) {
        std::string& named = problems[i].file;
        // The loaded file gets the path it was asked for by, which can differ from its resolved
        // place when a link lies between.
        if (named == file.string()) {
            named = path;
            continue;
        }
        // Another file the loader read (a sheet beside its image) goes by its path inside the game folder.
        const std::filesystem::path inside = std::filesystem::path(named).lexically_relative(base);
        // A file outside the root gives a relative path starting with "..", and keeps its absolute
        // name.
        if (std::filesystem::path(named).is_absolute() && !inside.empty() && *inside.begin() != "..")
            named = inside.generic_string();
    }
}

// True just when the path is acceptable and nothing is there. A path that Resolve refuses answers
// false, because its fault is a different one.
bool ContentLibrary::Missing(const std::string& path) const {
    if (located_.count(path)) return false;
    std::vector<ContentProblem> problems;
    const std::optional<std::filesystem::path> file = ContentFile::Resolve(root_, path, problems);
    std::error_code ec;
    if (!file) return false;
    if (!std::filesystem::exists(*file, ec)) return true;
    located_.emplace(path, *file);
    return false;
}

std::string ContentLibrary::MissingFile(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path tried = std::filesystem::absolute(root_ / path, ec).lexically_normal();
    // The files beside the one named, by their content paths.
    std::vector<std::string> siblings;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A folder that does not exist sets ec, so the loop is skipped and the message goes without
    // suggestions.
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
// Keys are found through an index once an object grows past a few, so an object of many keys (a sheet's frames)
// builds in time proportional to its size; a repeated key keeps its first place and its last value, as the
// library's own builder does.
class DepthLimitedBuilder {
public:
    // Receives the parser's events in document order. Put stores a plain value, Open and Close
    // keep the stack of unfinished containers, and returning false makes the parser stop. root
    // must outlive the builder.
    DepthLimitedBuilder(Json& root, int limit) : root_(root), limit_(limit) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v); }
    bool string(Json::string_t& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Finds or adds the entry for k and leaves element_ at its value, which the next event fills.
    // For {"a":1,"b":2,"a":3} the second "a" finds position 0, so the result is a = 3, then b = 2.
    bool key(Json::string_t& k) {
        Open_& top = stack_.back();
        // The map is a vector of pairs underneath: reached as one, for indexing and appending.
        auto& items = static_cast<std::vector<std::pair<const std::string, Json>>&>(top.value->get_ref<Json::object_t&>());
        constexpr std::size_t kIndexFrom = 16;
        // Up to 16 entries a scan is used. The 17th new key finds 16 items, builds the index from
        // them, and later keys are looked up there.
        if (!top.index && items.size() >= kIndexFrom) {
            top.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < items.size(); ++i) top.index->emplace(items[i].first, i);
        }
        std::size_t at = items.size();
        if (top.index) {
            if (auto it = top.index->find(k); it != top.index->end()) at = it->second;
        } else {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].first == k) at = i;
        }
        if (at == items.size()) {
            // The position is recorded before the append, while at still equals the index the new
            // entry will get. From here on the index must learn of each new key, or a repeat of it
            // would be appended twice.
            if (top.index) top.index->emplace(k, at);
            // Appended past the map's own search: the lookup above already found no such key.
            items.emplace_back(std::move(k), nullptr);
        }
        element_ = &items[at].second;
        return true;
    }
    // A template, so the exception is thrown with its concrete type and ParseJson can tell a
    // syntax error from the library's other errors.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

private:
    struct Open_ {
        Json* value;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };
    // Where the next value goes: the root, the element after a key, or the end of an array.
    Json* Slot() {
        // In [1, {"a": 2}] the 1 and the object each append an array element, while the 2 goes to
        // element_, set by the key "a". After an inner container closes, an outer object gets a
        // new key before its next value, so a stale element_ is not used.
        if (stack_.empty()) return &root_;
        Json& top = *stack_.back().value;
        if (top.is_array()) {
            top.get_ref<Json::array_t&>().emplace_back();
            return &top.get_ref<Json::array_t&>().back();
        }
        return element_;
    }
    template <class V>
    bool Put(V&& v) {
        *Slot() = Json(std::forward<V>(v));
        return true;
    }
    bool Open(Json empty) {
        // With a limit of 2, [[1]] is built, while the third bracket of [[[1]]] makes depth 3 and
        // ends the parse. Siblings do not add up, since Close counts down again.
        if (++depth_ > limit_) return false;
        Json* slot = Slot();
        *slot = std::move(empty);
        // The stored pointer stays valid while the container is open: its parent can gain no
        // element until this one is closed, so the parent's storage does not move.
        stack_.push_back({slot, nullptr});
        return true;
    }
    bool Close() {
        --depth_;
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Open_> stack_;
    Json* element_ = nullptr;
    int depth_ = 0;
    int limit_;
};

} // namespace

std::optional<Json> ContentLibrary::ReadJson(const std::string& path, std::vector<ContentProblem>& problems) const {
    const std::optional<std::filesystem::path> file = Resolve(path, problems);
    if (!file) return std::nullopt;
    if (files_) {
        const Json* document = files_->Document(path, problems);
        // Returns a copy, because the cached document is shared and LoadDataAsset erases a key
        // from what it gets.
        return document ? std::optional<Json>(*document) : std::nullopt;
    }
    // Marks where this read's problems begin, so that those the caller already had are not
    // renamed.
    const size_t from = problems.size();
    const std::optional<std::string> text = ContentFile::Read(*file, ContentFile::kMaxJsonBytes, problems);
    if (!text) {
        NameByContentPaths(problems, from, *file, path);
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

// The stored problems are added on every call, so each user of a broken asset hears of them. A
// null wanted accepts whatever type the file holds.
std::shared_ptr<void> ContentLibrary::Load(const std::string& path, const TypeInfo* wanted,
                                           std::vector<ContentProblem>& problems) {
    const bool asTemplate = wanted == &TypeInfoFor<Template>();
    // Refers into cache_ or to cycle_, which a later load may change, so it is used up before
    // anything else is loaded.
    const Entry& e = Cached(path, wanted, asTemplate);
    problems.insert(problems.end(), e.problems.begin(), e.problems.end());
    if (!e.asset) return nullptr;
    // Types are compared by address. An asset already cached under another type is reported here
    // without harming its entry.
    if (wanted && e.type != wanted) {
        problems.push_back({path, "", "is " + (e.type ? e.type->name : std::string("an asset")) + ", not " + wanted->name});
        return nullptr;
    }
    return e.asset;
}

std::shared_ptr<Template> ContentLibrary::LoadTemplate(const std::string& path, std::vector<ContentProblem>& problems) {
    // The cast from void is sound because Load answers null unless the entry's type is Template.
    return std::static_pointer_cast<Template>(Load(path, &TypeInfoFor<Template>(), problems));
}

std::shared_ptr<void> ContentLibrary::LoadResource(std::string_view path, const TypeInfo& type) {
    const std::string base = "resources/" + std::string(path);
    std::vector<std::string> extensions = loaders_.ExtensionsFor(type);
    if (type.kind == TypeKind::Record) extensions.push_back(".json");
    // For "ui/button" and ".png" this tries "resources/ui/button.png". The first regular file
    // found decides: if its load fails the answer is null, and later extensions are not tried.
    for (const auto& ext : extensions) {
        const std::string file = base + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root_ / file, ec)) continue;
        // These problems are not passed on; the caller sees just null.
        std::vector<ContentProblem> problems;
        return Load(file, &type, problems);
    }
    return nullptr;
}

// Drops the library's own reference, so the asset lives on while others hold it and the next Load
// of its path builds a new one. An address that is not known, null included, does nothing.
void ContentLibrary::Release(const void* asset) {
    auto it = paths_.find(asset);
    if (it == paths_.end()) return;
    cache_.erase(it->second);
    paths_.erase(it);
}

void ContentLibrary::ForgetAll() {
    cache_.clear();
    paths_.clear();
    located_.clear();
}

std::string ContentLibrary::PathOf(const void* asset) const {
    auto it = paths_.find(asset);
    return it == paths_.end() ? std::string() : it->second;
}

const ContentLibrary::Entry& ContentLibrary::Cached(const std::string& path, const TypeInfo* wanted, bool asTemplate) {
    // Finished entries are checked before loading_, so a second use of a completed asset is a
    // plain hit and not taken for a cycle.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    if (loading_.count(path)) {
        // A template or data asset that names itself, directly or through others: report, do not recurse.
        cycle_ = Entry{nullptr, nullptr, {{path, "", "refers to itself through its own assets"}}};
        return cycle_;
    }
    loading_.insert(path);
    Entry e = asTemplate ? LoadTemplateEntry(path) : LoadEntry(path, wanted);
    // Erased once the load returns, since a path left here would look like a cycle.
    loading_.erase(path);
    // Failed entries have no address to look up, so Release cannot reach them; they stay until
    // ForgetAll.
    if (e.asset) paths_[e.asset.get()] = path;
    return cache_.emplace(path, std::move(e)).first->second;
}

ContentLibrary::Entry ContentLibrary::LoadEntry(const std::string& path, const TypeInfo* wanted) {
    const std::string ext = std::filesystem::path(path).extension().string();
    // Decided before the installed loaders are asked, so ".json" is always read as a data asset
    // here.
    if (ext == ".json") return LoadDataAsset(path, wanted);
    if (const AssetLoaders::Loader* loader = loaders_.Find(ext)) return LoadWithLoader(path, *loader);
    return Entry{nullptr, nullptr, {{path, "", "no loader for \"" + ext + "\" files"}}};
}

ContentLibrary::Entry ContentLibrary::LoadWithLoader(const std::string& path, const AssetLoaders::Loader& loader) {
    Entry e;
    const std::optional<std::filesystem::path> file = Resolve(path, e.problems);
    if (!file) return e;
    std::shared_ptr<void> asset = loader.load(*file, depth_, e.problems);
    NameByContentPaths(e.problems, 0, *file, path);
    if (!asset) {
        // A loader may answer null without a reason; this keeps the rule that an entry without an
        // asset has at least one problem.
        if (e.problems.empty()) e.problems.push_back({path, "", "cannot be read"});
        return e;
    }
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
    // Some record types have no way to create an instance, and calling the empty function below
    // would fail.
    if (!type->createInstance) {
        e.problems.push_back({path, "/type", type->name + " cannot be made from data"});
        return e;
    }
    std::shared_ptr<void> asset = type->createInstance();
    // "type" chose the record and is not one of its fields, so it is taken out before the fields
    // are read. The name was copied above.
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
    // One problem is enough to withhold the asset, so a partly read record is never handed out.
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
    // A tree built despite problems is discarded, so a cached template comes from a file read
    // without any.
    if (!tree || !e.problems.empty()) return e;
    e.asset = std::make_shared<Template>(path, std::move(tree));
    e.type = &TypeInfoFor<Template>();
    return e;
}

} // namespace Engine
