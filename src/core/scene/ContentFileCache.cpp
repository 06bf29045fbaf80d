// SPDX-License-Identifier: MIT
#include "core/scene/ContentFileCache.h"

#include "core/registry/Json.h"
#include "core/scene/ContentFile.h"
#include "core/scene/ContentLibrary.h"

namespace Engine {

// Holds the text and the parsed document of each content file asked for, by content path. Text and
// Document both go through Read, which stores a failed read like a good one, then append the
// stored problems to the caller's list on every request. The pointers they return lead into the
// stored entries and last as long as the cache.
ContentFileCache::ContentFileCache(std::filesystem::path root) : root_(std::move(root)) {}

ContentFileCache::~ContentFileCache() = default;

ContentFileCache::File& ContentFileCache::Read(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    File file;
    file.text = ContentFile::ReadIn(root_, path, ContentFile::kMaxJsonBytes, file.readProblems);
    return files_.emplace(path, std::move(file)).first->second;
}

const std::string* ContentFileCache::Text(const std::string& path, std::vector<ContentProblem>& problems) {
    File& file = Read(path);
    problems.insert(problems.end(), file.readProblems.begin(), file.readProblems.end());
    return file.text ? &*file.text : nullptr;
}

const Json* ContentFileCache::Document(const std::string& path, std::vector<ContentProblem>& problems) {
    File& file = Read(path);
    if (!file.text) {
        problems.insert(problems.end(), file.readProblems.begin(), file.readProblems.end());
        return nullptr;
    }
    // Set before the parse, so a malformed file, which leaves document null, is not parsed again
    // on the next request.
    if (!file.parsed) {
        file.parsed = true;
        if (std::optional<Json> j = ContentLibrary::ParseJson(*file.text, path, file.parseProblems))
            file.document = std::make_shared<const Json>(std::move(*j));
    }
    problems.insert(problems.end(), file.parseProblems.begin(), file.parseProblems.end());
    return file.document.get();
}

} // namespace Engine
