// SPDX-License-Identifier: MIT
#include "core/scene/SceneLoader.h"

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneReadContext.h"

#include <algorithm>

namespace Engine {

using namespace std::string_view_literals;

namespace {
const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = {"name",  "tag",      "layer",    "active",    "position",
                                                  "rotation", "scale", "children", "components", "template"};
    return keys;
}

template <class V>
bool ReadValue(const Json& j, V& out, SceneReadContext& ctx) {
    const size_t before = ctx.problems().size();
    ValueTypeOf<V>().Read(&out, j, ctx);
    return ctx.problems().size() == before;
}
} // namespace

SceneLoader::SceneLoader(ContentLibrary& library) : library_(library) {}
SceneLoader::~SceneLoader() = default;

std::vector<ContentProblem> SceneLoader::LoadScene(const std::string& path, SceneBuilder& builder) {
    std::vector<ContentProblem> problems;
    std::optional<Json> j = library_.ReadJson(path, problems);
    if (!j) return problems;
    return ReadScene(*j, path, builder);
}

std::vector<ContentProblem> SceneLoader::ReadScene(const Json& scene, const std::string& file, SceneBuilder& builder) {
    std::vector<ContentProblem> problems;
    SceneReadContext ctx(file, problems, &library_);
    const size_t keepRoots = builder.roots().size();
    if (!scene.is_object()) {
        ctx.Error("a scene file holds an object with \"objects\", got " + DescribeJson(scene));
        return problems;
    }
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        if (it.key() == "objects") continue;
        ReadScope s(ctx, it.key());
        ctx.Error("unknown key \"" + it.key() + "\" of a scene" + DidYouMean(it.key(), {"objects"}));
    }
    auto objects = scene.find("objects");
    if (objects == scene.end() || !objects->is_array()) {
        // A misspelt "objects" was named above, with its suggestion; saying it is missing too would be the same
        // fault twice.
        if (problems.empty()) ctx.Error("a scene file lists its objects in \"objects\"");
        return problems;
    }
    pending_.clear();
    pointers_.clear();
    {
        ReadScope s(ctx, "objects");
        for (size_t i = 0; i < objects->size(); ++i) {
            ReadScope e(ctx, i);
            CreateObject((*objects)[i], nullptr, builder, ctx);
        }
    }
    ctx.SetRoots(&builder.roots());
    Configure(ctx);
    placed_.clear();
    if (!problems.empty()) Drop(builder, keepRoots);
    return problems;
}

std::unique_ptr<SceneObject> SceneLoader::ReadObjectTree(const Json& object, const std::string& file,
                                                         std::vector<ContentProblem>& problems) {
    SceneBuilder builder;
    const size_t before = problems.size();
    SceneReadContext ctx(file, problems, &library_);
    pending_.clear();
    pointers_.clear();
    {
        ReadScope s(ctx, "object");
        CreateObject(object, nullptr, builder, ctx);
    }
    ctx.SetRoots(&builder.roots());
    Configure(ctx);
    placed_.clear();
    if (problems.size() != before || builder.roots().empty()) return nullptr;
    return std::move(builder.roots().front());
}

void SceneLoader::Drop(SceneBuilder& builder, size_t keepRoots) {
    // The objects never reached a scene, so dropping them runs no hook.
    auto& roots = builder.roots();
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(keepRoots), roots.end());
    pending_.clear();
    pointers_.clear();
}

const Json* SceneLoader::ExpandPlacement(const Json& placement, SceneReadContext& ctx) {
    ReadScope s(ctx, "template");
    const Json& file = placement["template"];
    if (!file.is_string()) {
        ctx.Error("expected a template path, got " + DescribeJson(file));
        return nullptr;
    }
    const std::string path = file.get<std::string>();
    if (std::find(placing_.begin(), placing_.end(), path) != placing_.end()) {
        ctx.Error("template \"" + path + "\" places itself");
        return nullptr;
    }
    std::vector<ContentProblem> problems;
    std::optional<Json> t = library_.ReadJson(path, problems);
    if (!t) {
        for (auto& p : problems) ctx.Error(p.message);
        return nullptr;
    }
    if (!t->is_object() || !t->contains("object") || !(*t)["object"].is_object()) {
        ctx.Error("template \"" + path + "\" holds no {\"object\": {...}}");
        return nullptr;
    }
    Json object = std::move((*t)["object"]);
    for (auto it = placement.begin(); it != placement.end(); ++it) {
        if (it.key() == "template") continue;
        if (it.key() == "children" && object.contains("children") && object["children"].is_array() && it->is_array()) {
            for (const Json& child : *it) object["children"].push_back(child);
            continue;
        }
        object[it.key()] = *it;
    }
    return placed_.emplace_back(std::make_unique<Json>(std::move(object))).get();
}

void SceneLoader::CreateObject(const Json& j, SceneObject* parent, SceneBuilder& builder, SceneReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object, got " + DescribeJson(j));
        return;
    }
    if (j.contains("template")) {
        const Json* placed = ExpandPlacement(j, ctx);
        if (!placed) return;
        placing_.push_back(j["template"].get<std::string>());
        placedTemplates_.insert(placing_.back());
        CreateObject(*placed, parent, builder, ctx);
        placing_.pop_back();
        return;
    }
    auto name = j.find("name");
    if (name == j.end()) ctx.Error("an object needs a \"name\"");
    else if (!name->is_string()) {
        ReadScope s(ctx, "name");
        ctx.Error("expected a string, got " + DescribeJson(*name));
    }
    SceneObject& o =
        builder.CreateObject(name != j.end() && name->is_string() ? name->get<std::string>() : "Object", parent);

    const Json* children = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Keys compare as views: the length first, and no strlen of the literal.
        const std::string_view key = it.key();
        const Json& v = it.value();
        if (key == "name"sv) continue;
        ReadScope s(ctx, key);
        if (key == "tag"sv) {
            std::string tag;
            if (ReadValue(v, tag, ctx)) o.SetTag(std::move(tag));
        } else if (key == "layer"sv) {
            int layer = 0;
            if (ReadValue(v, layer, ctx)) {
                if (layer < 0 || layer > 31) ctx.Error("a layer is 0 to 31, got " + std::to_string(layer));
                else o.SetLayer(layer);
            }
        } else if (key == "active"sv) {
            bool active = true;
            if (ReadValue(v, active, ctx)) o.SetActive(active);
        } else if (key == "position"sv) {
            Vector3 p;
            if (ReadValue(v, p, ctx)) o.transform().SetLocalPosition(p);
        } else if (key == "rotation"sv) {
            Quaternion q;
            if (ReadValue(v, q, ctx)) o.transform().SetLocalRotation(q);
        } else if (key == "scale"sv) {
            Vector3 sc{1, 1, 1};
            if (ReadValue(v, sc, ctx)) o.transform().SetLocalScale(sc);
        } else if (key == "children"sv) {
            if (v.is_array()) children = &v;
            else ctx.Error("expected an array of objects, got " + DescribeJson(v));
        } else if (key == "components"sv) {
            if (!v.is_array()) {
                ctx.Error("expected an array of components, got " + DescribeJson(v));
                continue;
            }
            SceneBuilder::ReserveComponents(o, v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                ReadScope e(ctx, i);
                CreateComponent(v[i], o, ctx);
            }
        } else {
            ctx.Error("unknown key \"" + it.key() + "\" of an object" + DidYouMean(it.key(), ObjectKeys()));
        }
    }
    // Components before children: creation order is update order, depth first with components in file order.
    if (children) {
        ReadScope s(ctx, "children");
        for (size_t i = 0; i < children->size(); ++i) {
            ReadScope e(ctx, i);
            CreateObject((*children)[i], &o, builder, ctx);
        }
    }
}

void SceneLoader::CreateComponent(const Json& j, SceneObject& object, SceneReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a component object, got " + DescribeJson(j));
        return;
    }
    const Json* typeKey = nullptr;
    const Json* enabled = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string_view key = it.key();
        if (key == "component"sv) typeKey = &it.value();
        else if (key == "enabled"sv) enabled = &it.value();
    }
    if (!typeKey || !typeKey->is_string()) {
        ctx.Error("a component names its type in \"component\"");
        return;
    }
    const std::string& typeName = typeKey->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || type->kind != TypeKind::Component) {
        ReadScope s(ctx, "component");
        ctx.Error("unknown type \"" + typeName + "\"" + DidYouMean(typeName, SceneReadContext::ComponentTypeNames()));
        return;
    }
    if (!type->createComponent || !type->cast) {
        ReadScope s(ctx, "component");
        ctx.Error(type->name + " cannot be made from scene data");
        return;
    }
    Component& c = object.Attach(type->createComponent());
    if (enabled) {
        ReadScope s(ctx, "enabled");
        bool e = true;
        if (ReadValue(*enabled, e, ctx)) c.SetEnabled(e);
    }
    const size_t at = pointers_.size();
    ctx.AppendPointer(pointers_);
    pending_.push_back({&c, type, &j, at, pointers_.size() - at});
}

void SceneLoader::Configure(SceneReadContext& ctx) {
    for (const Pending& p : pending_) ConfigureComponent(p, ctx);
    ctx.SetBase({});
    ctx.SetHolder(nullptr);
    pending_.clear();
    pointers_.clear();
}

void SceneLoader::ConfigureComponent(const Pending& p, SceneReadContext& ctx) {
    ctx.SetBase(std::string_view(pointers_).substr(p.pointerAt, p.pointerSize));
    ctx.SetHolder(&p.component->gameObject());
    void* self = p.type->cast(p.component);
    for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        const std::string& key = it.key();
        if (key == "component"sv || key == "enabled"sv) continue;
        ReadScope s(ctx, key);
        if (const FieldInfo* f = p.type->FindField(key)) {
            f->type->Read(f->address(self), it.value(), ctx);
        } else if (const EventInfo* e = p.type->FindEvent(key)) {
            e->address(self)->ReadListeners(it.value(), e->arg, ctx);
        } else {
            ctx.Error("unknown field \"" + key + "\" of " + p.type->name + DidYouMean(key, p.type->FieldNames()));
        }
    }
}

} // namespace Engine
