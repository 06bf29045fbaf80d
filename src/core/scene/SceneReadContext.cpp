// SPDX-License-Identifier: MIT
#include "core/scene/SceneReadContext.h"

#include "core/Component.h"
#include "core/SceneObject.h"
#include "core/Transform.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/Template.h"

namespace Engine {

SceneReadContext::SceneReadContext(std::string file, std::vector<ContentProblem>& problems, ContentLibrary* library)
    : file_(std::move(file)), problems_(problems), library_(library) {}

void SceneReadContext::Error(std::string message) { problems_.push_back({file_, Pointer(), std::move(message)}); }

void SceneReadContext::Enter(std::string_view key) { tokens_.emplace_back(key); }

void SceneReadContext::Enter(size_t index) { tokens_.push_back(std::to_string(index)); }

void SceneReadContext::Leave() { tokens_.pop_back(); }

std::string SceneReadContext::Pointer() const {
    std::string out = base_;
    for (const auto& t : tokens_) {
        out += '/';
        for (char c : t) {
            if (c == '~') out += "~0";
            else if (c == '/') out += "~1";
            else out += c;
        }
    }
    return out;
}

SceneObject* SceneReadContext::FindObject(std::string_view path) const {
    if (path == ".") return holder_;
    if (path.starts_with("./")) return holder_ ? holder_->FindChild(path.substr(2)) : nullptr;
    if (!roots_) return nullptr;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : *roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* o = r->FindChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

Object* SceneReadContext::ResolveReference(const Json& spec, const TypeInfo* type) {
    auto ref = spec.is_object() ? spec.find("ref") : spec.end();
    if (!spec.is_object() || ref == spec.end() || !ref->is_string()) {
        Error("expected a reference {\"ref\": path}, got " + DescribeJson(spec));
        return nullptr;
    }
    const std::string path = ref->get<std::string>();
    SceneObject* object = FindObject(path);
    if (!object) {
        Error("unresolved reference \"" + path + "\"");
        return nullptr;
    }
    const TypeInfo* named = nullptr;
    if (auto c = spec.find("component"); c != spec.end()) {
        if (!c->is_string()) {
            Error("\"component\" names a type, got " + DescribeJson(*c));
            return nullptr;
        }
        named = TypeRegistry::Global().Find(c->get<std::string>());
        if (!named || named->kind != TypeKind::Component) {
            Error("unknown component type \"" + c->get<std::string>() + "\"" +
                  DidYouMean(c->get<std::string>(), TypeRegistry::Global().Names()));
            return nullptr;
        }
    }
    if (!named) {
        if (!type || type == &TypeInfoFor<SceneObject>() || type == &TypeInfoFor<Object>()) return object;
        if (type == &TypeInfoFor<Transform>()) return &object->transform();
        named = type;
    }
    for (const auto& c : object->components()) {
        if (!named->cast || !named->cast(c.get())) continue;
        if (type && type->cast && !type->cast(c.get())) {
            Error("component " + named->name + " on \"" + path + "\" is not a " + type->name);
            return nullptr;
        }
        return c.get();
    }
    Error("unresolved reference \"" + path + "\": it has no " + named->name);
    return nullptr;
}

std::shared_ptr<void> SceneReadContext::LoadAsset(const Json& spec, const TypeInfo& type) {
    const bool asTemplate = &type == &TypeInfoFor<Template>();
    const char* key = asTemplate ? "template" : "asset";
    auto it = spec.is_object() ? spec.find(key) : spec.end();
    if (asTemplate && spec.is_object() && it == spec.end()) it = spec.find("asset");
    if (!spec.is_object() || it == spec.end() || !it->is_string()) {
        Error(std::string("expected {\"") + key + "\": path}, got " + DescribeJson(spec));
        return nullptr;
    }
    if (!library_) {
        Error("assets cannot be loaded here");
        return nullptr;
    }
    const std::string path = it->get<std::string>();
    std::shared_ptr<void> asset = library_->Load(path, &type, problems_);
    if (!asset) Error("cannot load \"" + path + "\"");
    return asset;
}

} // namespace Engine
