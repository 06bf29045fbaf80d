// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"
#include "core/scene/ContentProblem.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The JSON content files of one piece of work that asks for a file more than once (a check of a whole game, whose
/// scenes place one template many times and whose problems are located in the files they name; `perch templates`):
/// each file is read from disk the first time it is asked for and answered from memory after, its text for the
/// places of problems and its parsed document for the loaders and the walk over placements. A file that
/// cannot be read or parsed answers the problems of its first read each time. Content changed on disk meanwhile is
/// not seen: one cache belongs to one pass over the content.
class ContentFileCache {
public:
    /// Content paths are relative to root, the game folder.
    explicit ContentFileCache(std::filesystem::path root);
    ~ContentFileCache();
    ContentFileCache(const ContentFileCache&) = delete;
    ContentFileCache& operator=(const ContentFileCache&) = delete;

    const std::filesystem::path& root() const { return root_; }

    /// The bytes of the content file at path, read as ContentFile::ReadIn reads a JSON file; null, after adding the
    /// problems of its read (outside the game folder, not a regular file, too large), when it cannot be read.
    const std::string* Text(const std::string& path, std::vector<ContentProblem>& problems);
    /// The file's text parsed as ContentLibrary::ParseJson parses it; null, after adding the problems of its read or
    /// its parse, when it has none.
    const Json* Document(const std::string& path, std::vector<ContentProblem>& problems);

    /// How many files were read from disk.
    std::size_t filesRead() const { return files_.size(); }

private:
    struct File {
        std::optional<std::string> text;
        std::vector<ContentProblem> readProblems;
        bool parsed = false;
        std::shared_ptr<const Json> document;
        std::vector<ContentProblem> parseProblems;
    };
    File& Read(const std::string& path);

    std::filesystem::path root_;
    std::map<std::string, File> files_;
};

} // namespace Engine
