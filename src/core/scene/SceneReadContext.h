// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueContexts.h"
#include "core/scene/ContentProblem.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class ContentLibrary;
class SceneObject;

/// Reads values of one content file: keeps the JSON pointer of the value being read, collects problems with file
/// and pointer, resolves references among the file's objects and loads assets through the game's library.
class SceneReadContext : public ReadContext {
public:
    SceneReadContext(std::string file, std::vector<ContentProblem>& problems, ContentLibrary* library);

    void Error(std::string message) override;
    void Enter(std::string_view key) override;
    void Enter(size_t index) override;
    void Leave() override;
    Object* ResolveReference(const Json& reference, const TypeInfo* type) override;
    std::shared_ptr<void> LoadAsset(const Json& written, const TypeInfo& type) override;
    /// Finds the target object (by path, as references do), then the operation: on the named component, else the
    /// object's own operations first and then its components in order; binds a fixed "arg" or forwards the event's.
    void BindListener(BoundEventBase& event, const ValueType* argType, const Json& entry) override;

    /// The roots paths start from (the scene's or the template's); null where no objects are around. The objects
    /// under them keep their places and names until the roots are set again: paths are looked up in an index.
    void SetRoots(const std::vector<std::unique_ptr<SceneObject>>* roots);
    /// The object holding the component being read: "." and "./Child" start from it.
    void SetHolder(SceneObject* holder) { holder_ = holder; }
    /// Whether the values read now were written in a template placed in the file, rather than in the file itself:
    /// a reference a template wrote names an object of whatever scene places it.
    void SetReadingTemplate(bool fromTemplate) { readingTemplate_ = fromTemplate; }
    /// A pointer prefix for values read later, out of their nesting (a component configured after all objects exist).
    void SetBase(std::string_view pointer) { base_.assign(pointer); }
    /// Every path FindObject answers, for near-miss suggestions.
    std::vector<std::string> ObjectPaths() const;
    /// An object by path: "." (the holder), "./A/B" (below it), or "Root/A" from the roots, first match.
    SceneObject* FindObject(std::string_view path) const;

    /// The JSON pointer of the value being read ("/objects/0/components/1/condition").
    std::string Pointer() const { return base_ + path_; }
    /// The same appended to out, for callers that keep many pointers.
    void AppendPointer(std::string& out) const { (out += base_) += path_; }
    const std::string& file() const { return file_; }
    std::vector<ContentProblem>& problems() { return problems_; }
    ContentLibrary* library() const { return library_; }
    /// The class names of every registered component type, for near-miss suggestions.
    static std::vector<std::string> ComponentTypeNames();

private:
    // The listener list being read, relative to the component ("OnClick", "states/1"), to name it in messages.
    std::string EventName() const;
    // The message for an object path that names nothing here.
    std::string UnresolvedObject(const std::string& path) const;
    // Every object a path without "[n]" reaches from the roots, by that path; built at the first lookup.
    void IndexPaths() const;

    std::string file_;
    std::vector<ContentProblem>& problems_;
    ContentLibrary* library_;
    const std::vector<std::unique_ptr<SceneObject>>* roots_ = nullptr;
    SceneObject* holder_ = nullptr;
    bool readingTemplate_ = false;
    std::string base_;
    // The pointer below base_, escaped as it is entered ("/objects/0/name"), and where each entered token begins:
    // every component keeps its pointer, so it is a copy rather than a join of the tokens.
    std::string path_;
    std::vector<size_t> marks_;
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, SceneObject*, PathHash, std::equal_to<>> paths_;
    mutable bool indexed_ = false;
};

} // namespace Engine
