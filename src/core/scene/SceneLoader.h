// SPDX-License-Identifier: MIT
#pragma once

#include <set>

#include "core/registry/JsonFwd.h"
#include "core/scene/ContentProblem.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class ContentLibrary;
class SceneBuilder;
class SceneObject;
class SceneReadContext;
class TypeInfo;

/// Reads scene files (and template object trees) into unplaced objects through the type registry. It creates every
/// object and component first, then sets fields, resolves references and binds listeners, so a reference may name an
/// object further down the file. Loading is all or nothing: every problem is collected, and when there is any the
/// objects made are dropped before any hook could run. It sets fields only: no property setter, no event.
///
/// An object entry {"template": "templates/Bird.json", ...} places a template's object tree there: the template's
/// object with the entry's other keys replacing its own, except "children", which come after the template's own.
/// The placed tree is read as if it were written in the file, so its references resolve from the scene's root.
class SceneLoader {
public:
    explicit SceneLoader(ContentLibrary& library);
    ~SceneLoader();

    /// Reads the scene file at a content path into builder; answers every problem (none: the scene is made).
    std::vector<ContentProblem> LoadScene(const std::string& path, SceneBuilder& builder);
    /// The same from parsed JSON; file names the messages.
    std::vector<ContentProblem> ReadScene(const Json& scene, const std::string& file, SceneBuilder& builder);
    /// Reads one object tree (a template's "object"); null when anything was wrong, problems appended.
    std::unique_ptr<SceneObject> ReadObjectTree(const Json& object, const std::string& file,
                                                std::vector<ContentProblem>& problems);
    /// Every template path placed by what this loader read so far.
    const std::set<std::string>& placedTemplates() const { return placedTemplates_; }

private:
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Json* json;
        // The component's JSON pointer, as a span of pointers_.
        size_t pointerAt;
        size_t pointerSize;
        // Written in a template rather than in the file read.
        bool fromTemplate;
    };
    // Where a template was placed while reading a file: problems inside the placed tree that the template wrote are
    // the template's, reported once at its own place rather than at every placement.
    struct Placement {
        // Where the placed tree stands in the file as expanded (the pointers problems carry).
        std::string pointer;
        std::string templatePath;
        // The placement entry's keys, which replace the template's; its children come after the template's own.
        std::vector<std::string> keys;
        size_t templateChildren = 0;
        // The placement this one was made inside (a template placing a template), or -1.
        int parent = -1;
    };
    // Where the entry of an object being created was written: in a template (fromTemplate) or the file read, and
    // the placement entry whose keys it carries, if it is a placed template's object.
    struct Origin {
        bool fromTemplate = false;
        const Json* placement = nullptr;
        size_t templateChildren = 0;
        bool KeyFromTemplate(std::string_view key) const;
        bool ChildFromTemplate(size_t index) const;
    };

    void CreateObject(const Json& j, SceneObject* parent, SceneBuilder& builder, SceneReadContext& ctx,
                      Origin origin);
    /// The template's object with the placement's keys applied; null after a problem.
    const Json* ExpandPlacement(const Json& placement, SceneReadContext& ctx, size_t& templateChildren);
    /// Moves the problems from `from` on that lie in what a placed template wrote to the template's file, with
    /// where it was placed; merges repeats.
    void AttributeToTemplates(std::vector<ContentProblem>& problems, size_t from, const std::string& file) const;
    /// The file and pointer a pointer of the expanded file lies in, and the placements it came through.
    ContentProblem Locate(std::string pointer, int placement, const std::string& file) const;
    void CreateComponent(const Json& j, SceneObject& object, SceneReadContext& ctx);
    void Configure(SceneReadContext& ctx);
    void ConfigureComponent(const Pending& p, SceneReadContext& ctx);
    void Drop(SceneBuilder& builder, size_t keepRoots);

    ContentLibrary& library_;
    std::vector<Pending> pending_;
    // The pending components' pointers end to end: one buffer rather than a string each.
    std::string pointers_;
    // Expanded placements; pending components point into them until configured, so each has its own allocation.
    std::vector<std::unique_ptr<Json>> placed_;
    // Templates being expanded now, outermost first: a template that places itself is refused, not recursed into.
    std::vector<std::string> placing_;
    std::vector<int> placingIndex_;
    std::vector<Placement> placements_;
    std::set<std::string> placedTemplates_;
};

} // namespace Engine
