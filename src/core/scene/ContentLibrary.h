// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

class ContentFileCache;
class Template;
class TypeInfo;

/// One game's assets by content path (relative to the game directory): data assets, templates and files made by the
/// installed loaders. Each path is loaded once per run and shared by every reference; failures are remembered with
/// their problems, so each later reference reports them again without reading the file again.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path root, const AssetLoaders& loaders = AssetLoaders::Global());
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// The game directory content paths start from.
    const std::filesystem::path& root() const { return root_; }
    /// The loaders of files other than JSON.
    const AssetLoaders& loaders() const { return loaders_; }

    /// How deep files of the installed loaders are read: Complete for a check of content, which must find a damaged
    /// image or sound that play would only meet at first use. Default Play.
    void SetLoadDepth(AssetLoaders::Depth depth) { depth_ = depth; }
    /// Reads JSON files through files, which outlives the library's use of it, so that each is read from disk once
    /// however often it is asked for (a check reads every file once; null: straight from disk, as a run does, which
    /// sees content changed on disk).
    void ReadThrough(ContentFileCache* files) { files_ = files; }

    /// The asset at path as an instance of wanted (null: whatever type a data asset names); problems are appended.
    std::shared_ptr<void> Load(const std::string& path, const TypeInfo* wanted, std::vector<ContentProblem>& problems);
    std::shared_ptr<Template> LoadTemplate(const std::string& path, std::vector<ContentProblem>& problems);
    /// A file under resources/ by path without extension, of type; null when there is none (not a fault).
    std::shared_ptr<void> LoadResource(std::string_view path, const TypeInfo& type);

    /// Forgets a loaded asset so that it is freed once its users drop it; a later load reads it again.
    void Release(const void* asset);

    /// Forgets every loaded asset, so that each is read again at its next load (content changed on disk).
    void ForgetAll();

    /// The content path an asset was loaded from, or empty.
    std::string PathOf(const void* asset) const;

    /// Whether a content path, one that stays inside the game folder, names nothing there.
    bool Missing(const std::string& path) const;
    /// The message for a content path that names no file: the path it was looked for at and, when a file of the
    /// same folder is named nearly so, that one.
    std::string MissingFile(const std::string& path) const;

    /// Reads and parses a content file; answers nothing after adding a problem (missing file, a path leading out of
    /// the game folder, not a regular file, too large, malformed JSON).
    std::optional<Json> ReadJson(const std::string& path, std::vector<ContentProblem>& problems) const;
    /// Parses the text of the content file at path as ReadJson does: nothing after adding a problem (malformed JSON,
    /// nested deeper than kMaxJsonDepth).
    static std::optional<Json> ParseJson(std::string_view text, const std::string& path,
                                         std::vector<ContentProblem>& problems);

    /// How deep arrays and objects of a content file may nest; deeper files are refused before anything reads them.
    static constexpr int kMaxJsonDepth = 128;

private:
    struct Entry {
        std::shared_ptr<void> asset;
        const TypeInfo* type = nullptr;
        std::vector<ContentProblem> problems;
    };

    std::optional<std::filesystem::path> Resolve(const std::string& path, std::vector<ContentProblem>& problems) const;
    /// Names the problems from `from` on by content paths: the file read as path, others inside the game folder by
    /// their paths in it.
    void NameByContentPaths(std::vector<ContentProblem>& problems, size_t from, const std::filesystem::path& file,
                            const std::string& path) const;
    Entry LoadEntry(const std::string& path, const TypeInfo* wanted);
    Entry LoadDataAsset(const std::string& path, const TypeInfo* wanted);
    Entry LoadTemplateEntry(const std::string& path);
    Entry LoadWithLoader(const std::string& path, const AssetLoaders::Loader& loader);
    const Entry& Cached(const std::string& path, const TypeInfo* wanted, bool asTemplate);

    std::filesystem::path root_;
    const AssetLoaders& loaders_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<const void*, std::string> paths_;
    // Where each content path's file was found. A level names its sprites many times, and resolving a path walks
    // every folder on the way (a readlink for each part): without this a level switch was a tenth slower.
    mutable std::unordered_map<std::string, std::filesystem::path> located_;
    std::unordered_set<std::string> loading_;
    Entry cycle_;
    AssetLoaders::Depth depth_ = AssetLoaders::Depth::Play;
    ContentFileCache* files_ = nullptr;
};

} // namespace Engine
