// SPDX-License-Identifier: MIT
#include "core/scene/SceneLoader.h"

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/ContentLimits.h"
#include "core/scene/SceneReadContext.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Engine {

using namespace std::string_view_literals;

namespace {
// Turns scene and template JSON into object trees in two passes, collecting problems along the way
// rather than stopping at the first. CreateObject walks the entries depth first, expands placed
// templates, makes objects and components and queues the components in pending_; Configure then
// fills their fields and events and runs the load checks. Pending entries point into the caller's
// JSON and placed_, so both must stay put until Configure is done. Last, AttributeToTemplates uses
// the recorded placements to move problems to the template file that wrote the faulty part. The
// working state is held in members, so one loader can handle just one read at a time.
const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = {"name",  "tag",      "layer",    "active",    "position",
                                                  "rotation", "scale", "children", "components", "template"};
    return keys;
}

// Success is judged by the problem count, since Read reports through ctx. Callers apply the value
// just when this answers true, so a bad entry leaves the object's own default in place.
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
    // Roots the builder already held are not this read's to drop: with 2 roots before and 3 added,
    // a failure erases from index 2 on.
    const size_t keepRoots = builder.roots().size();
    if (!scene.is_object()) {
        ctx.Error("a scene file holds an object with \"objects\", got " + DescribeJson(scene));
        return problems;
    }
    // An unknown key does not stop the read, so faults inside the objects are reported in the same
    // go; the scene is dropped at the end all the same.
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
    created_ = 0;
    placements_.clear();
    {
        ReadScope s(ctx, "objects");
        for (size_t i = 0; i < objects->size(); ++i) {
            ReadScope e(ctx, i);
            CreateObject((*objects)[i], nullptr, builder, ctx, Origin{});
        }
    }
    ctx.SetRoots(&builder.roots());
    Configure(ctx);
    // Pending components point into the expanded placements, so these are freed after Configure
    // and not before.
    placed_.clear();
    AttributeToTemplates(problems, 0, file);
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
    created_ = 0;
    placements_.clear();
    {
        // Pointers begin with /object, the key the tree has in a template file.
        ReadScope s(ctx, "object");
        CreateObject(object, nullptr, builder, ctx, Origin{});
    }
    ctx.SetRoots(&builder.roots());
    Configure(ctx);
    placed_.clear();
    AttributeToTemplates(problems, before, file);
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

const Json* SceneLoader::ExpandPlacement(const Json& placement, SceneReadContext& ctx, size_t& templateChildren) {
    ReadScope s(ctx, "template");
    const Json& file = placement["template"];
    if (!file.is_string()) {
        ctx.Error("expected a template path, got " + DescribeJson(file));
        return nullptr;
    }
    const std::string path = file.get<std::string>();
    // placing_ holds the chain being expanded. If A places B and B places A, the list is A, B when
    // A comes up again, and expansion ends here. Placing A twice side by side is fine, as
    // CreateObject pops it in between.
    if (std::find(placing_.begin(), placing_.end(), path) != placing_.end()) {
        ctx.Error("template \"" + path + "\" places itself");
        return nullptr;
    }
    std::vector<ContentProblem> problems;
    std::optional<Json> t = library_.ReadJson(path, problems);
    if (!t) {
        // A missing template is the placement's fault, named where it is placed; a faulty one is its own file's.
        if (library_.Missing(path)) ctx.Error(library_.MissingFile(path));
        else
            for (auto& p : problems) ctx.Error(p.message);
        return nullptr;
    }
    if (!t->is_object() || !t->contains("object") || !(*t)["object"].is_object()) {
        ctx.Error("template \"" + path + "\" holds no {\"object\": {...}}");
        return nullptr;
    }
    Json object = std::move((*t)["object"]);
    auto ownChildren = object.find("children");
    // Counted before the placement's children are appended: this number is what later tells the
    // template's children from the placement's own.
    templateChildren = ownChildren != object.end() && ownChildren->is_array() ? ownChildren->size() : 0;
    // Keys are replaced whole, not merged. A template with a position and two children, placed
    // with a new position and one child, gives the new position and three children, the
    // placement's last. If either side's children is not an array, the placement's value is taken
    // as it stands.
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

// Tells whether a key's value was written in a template. A key the placement carries was written
// where the placement stands, so it takes that entry's flag; the rest came from the placed
// template. The children key can mix both, so ChildFromTemplate settles it per index.
bool SceneLoader::Origin::KeyFromTemplate(std::string_view key) const {
    if (!placement) return fromTemplate;
    return placement->contains(key) && key != "children" ? fromTemplate : true;
}

// With two template children and one added by the placement, indexes 0 and 1 answer true and index
// 2 answers the flag of the entry that placed the template.
bool SceneLoader::Origin::ChildFromTemplate(size_t index) const {
    return placement && index < templateChildren ? true : fromTemplate;
}

void SceneLoader::CreateObject(const Json& j, SceneObject* parent, SceneBuilder& builder, SceneReadContext& ctx,
                               Origin origin) {
    if (!j.is_object()) {
        ctx.Error("expected an object, got " + DescribeJson(j));
        return;
    }
    // Templates placing templates multiply: the count covers what they expand to, and reading stops at the limit.
    if (created_ >= ContentLimits::kObjectsPerScene) {
        // The message is given once: the count steps past the limit here, so later entries no
        // longer equal it and return silently.
        if (created_++ == ContentLimits::kObjectsPerScene)
            ctx.Error(fmt::format("more than {} objects; the object limit is {} objects per scene, templates' objects "
                                  "included",
                                  ContentLimits::kObjectsPerScene, ContentLimits::kObjectsPerScene));
        return;
    }
    if (j.contains("template")) {
        size_t templateChildren = 0;
        const Json* placed = ExpandPlacement(j, ctx, templateChildren);
        if (!placed) return;
        Placement record;
        record.pointer = ctx.Pointer();
        record.templatePath = j["template"].get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "template") record.keys.push_back(it.key());
        record.templateChildren = templateChildren;
        record.parent = placingIndex_.empty() ? -1 : placingIndex_.back();
        placingIndex_.push_back(static_cast<int>(placements_.size()));
        placements_.push_back(std::move(record));
        placing_.push_back(j["template"].get<std::string>());
        placedTemplates_.insert(placing_.back());
        // The expanded tree takes the entry's place under the same parent and the same pointer. A
        // template whose object is itself a placement is expanded again by this call.
        CreateObject(*placed, parent, builder, ctx, Origin{origin.fromTemplate, &j, templateChildren});
        placing_.pop_back();
        placingIndex_.pop_back();
        return;
    }
    auto name = j.find("name");
    if (name == j.end()) ctx.Error("an object needs a \"name\"");
    else if (!name->is_string()) {
        ReadScope s(ctx, "name");
        ctx.Error("expected a string, got " + DescribeJson(*name));
    }
    ++created_;
    // A faulty name still gives an object, called "Object", so that the rest of the entry can be
    // read and its problems reported too.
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
            const bool fromTemplate = origin.KeyFromTemplate("components");
            for (size_t i = 0; i < v.size(); ++i) {
                ReadScope e(ctx, i);
                CreateComponent(v[i], o, ctx);
                // CreateComponent queues nothing for a faulty entry, and the last pending one is
                // then an earlier component; comparing the JSON address keeps its flag from being
                // overwritten.
                if (!pending_.empty() && pending_.back().json == &v[i]) pending_.back().fromTemplate = fromTemplate;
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
            CreateObject((*children)[i], &o, builder, ctx, Origin{origin.ChildFromTemplate(i)});
        }
    }
}

void SceneLoader::CreateComponent(const Json& j, SceneObject& object, SceneReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a component object, got " + DescribeJson(j));
        return;
    }
    // The type may stand anywhere among the keys, so it is looked for first. Field keys are left
    // for ConfigureComponent, when the type is known and the objects exist.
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
    // The pointer is kept as an offset and a length, since pointers_ may reallocate as it grows. A
    // first component at /objects/0/components/0 takes 23 characters from 0, and the next begins
    // at 23.
    const size_t at = pointers_.size();
    ctx.AppendPointer(pointers_);
    pending_.push_back({&c, type, &j, at, pointers_.size() - at, false});
}

void SceneLoader::Configure(SceneReadContext& ctx) {
    for (const Pending& p : pending_) ConfigureComponent(p, ctx);
    // After every field is set, so that a check may look at other components of the tree (a collider at its body).
    for (const Pending& p : pending_) {
        if (p.type->loadChecks.empty()) continue;
        std::vector<ContentProblem> faults;
        const void* self = p.type->cast(p.component);
        for (const auto& check : p.type->loadChecks) check(self, faults);
        if (faults.empty()) continue;
        ctx.SetBase(std::string_view(pointers_).substr(p.pointerAt, p.pointerSize));
        // A fault's pointer is one key below the component ("/burstCount"), or empty for the component itself.
        for (const ContentProblem& f : faults) {
            // The leading slash is cut because ReadScope takes a bare key: /burstCount becomes
            // burstCount. A lone slash counts as empty.
            if (f.pointer.size() < 2) {
                ctx.Error(f.message);
            } else {
                ReadScope s(ctx, std::string_view(f.pointer).substr(1));
                ctx.Error(f.message);
            }
        }
    }
    // The base was a view into pointers_, so it is reset before that buffer is cleared, along with
    // the holder and template flag of the last component.
    ctx.SetBase({});
    ctx.SetHolder(nullptr);
    ctx.SetReadingTemplate(false);
    pending_.clear();
    pointers_.clear();
}

// Reads each remaining key through its registered type straight into the member's address, or
// hands it to the event as its listeners. A field is looked for before an event, so it wins if
// both share a name. Base, holder and template flag are set anew per component, as ctx is shared
// by the whole read.
void SceneLoader::ConfigureComponent(const Pending& p, SceneReadContext& ctx) {
    ctx.SetBase(std::string_view(pointers_).substr(p.pointerAt, p.pointerSize));
    ctx.SetHolder(&p.component->gameObject());
    ctx.SetReadingTemplate(p.fromTemplate);
    void* self = p.type->cast(p.component);
    for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        const std::string& key = it.key();
        // CreateComponent has already used these two.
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

namespace {
// The first token of a pointer ("/children/2/name" -> "children") and the rest after it ("/2/name").
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view pointer) {
    if (pointer.empty()) return {};
    // Starts at 1, as the slash at 0 opens the first token rather than ending it.
    const size_t next = pointer.find('/', 1);
    if (next == std::string_view::npos) return {pointer.substr(1), {}};
    return {pointer.substr(1, next - 1), pointer.substr(next)};
}
} // namespace

// Walks from the given placement outward until it finds one whose template wrote the part pointed
// at. A part written by the placement entry itself is passed to the parent; when no placement is
// left, it belongs to the file that was read. The pointer must begin with each placement's pointer
// on the way, which holds because a parent's pointer is a prefix of its child's.
ContentProblem SceneLoader::Locate(std::string pointer, int placement, const std::string& file) const {
    for (int r = placement; r >= 0; r = placements_[static_cast<size_t>(r)].parent) {
        const Placement& pl = placements_[static_cast<size_t>(r)];
        const std::string_view rest = std::string_view(pointer).substr(pl.pointer.size());
        // The placement entry itself was written where it stands.
        if (rest.empty()) continue;
        const auto [key, after] = SplitFirst(rest);
        std::string inTemplate;
        if (key == "children") {
            const auto [index, below] = SplitFirst(after);
            size_t i = 0;
            const auto parsed = std::from_chars(index.data(), index.data() + index.size(), i);
            if (after.empty() || parsed.ec != std::errc()) continue;
            // With two template children placed at /objects/3, the pointer
            // /objects/3/children/2/name becomes /objects/3/children/0/name, the placement's first
            // own child. Index 1 is the template's, so /objects/3/children/1/tag becomes
            // /object/children/1/tag in its file.
            if (i >= pl.templateChildren) {
                // One of the placement's own children, counted from the end of the template's.
                pointer = pl.pointer + "/children/" + std::to_string(i - pl.templateChildren) + std::string(below);
                continue;
            }
            inTemplate = "/object" + std::string(rest);
        } else if (std::find(pl.keys.begin(), pl.keys.end(), key) != pl.keys.end()) {
            continue;
        } else {
            inTemplate = "/object" + std::string(rest);
        }
        // The placement's own pointer is located in turn. If the scene places A at /objects/0 and
        // A places B as its child 1, a fault in B's tag is reported at /object/tag of B, with the
        // chain A at /object/children/1, then the scene at /objects/0.
        ContentProblem at = Locate(pl.pointer, pl.parent, file);
        ContentProblem out(pl.templatePath, std::move(inTemplate), {});
        std::vector<ProblemPlace> chain{{at.file, at.pointer}};
        if (!at.placements.empty()) chain.insert(chain.end(), at.placements[0].begin(), at.placements[0].end());
        out.placements.push_back(std::move(chain));
        return out;
    }
    return ContentProblem(file, std::move(pointer), {});
}

// Runs after reading is over, when the placement list is complete. It rewrites the problems in
// place, then merges repeats, since a fault in a template placed five times can turn up five
// times.
void SceneLoader::AttributeToTemplates(std::vector<ContentProblem>& problems, size_t from,
                                       const std::string& file) const {
    if (placements_.empty()) return;
    for (size_t i = from; i < problems.size(); ++i) {
        ContentProblem& p = problems[i];
        if (p.file != file) continue;
        // The deepest placement holding the pointer: pointers of one file are unique, so the longest prefix.
        int deepest = -1;
        for (size_t r = 0; r < placements_.size(); ++r) {
            const std::string& at = placements_[r].pointer;
            // A prefix must end at a whole token: /objects/1 holds /objects/1/name but not
            // /objects/12/name.
            const bool holds = p.pointer.size() >= at.size() && p.pointer.compare(0, at.size(), at) == 0 &&
                               (p.pointer.size() == at.size() || p.pointer[at.size()] == '/');
            if (holds && (deepest < 0 || at.size() > placements_[static_cast<size_t>(deepest)].pointer.size()))
                deepest = static_cast<int>(r);
        }
        if (deepest < 0) continue;
        ContentProblem located = Locate(p.pointer, deepest, file);
        p.file = std::move(located.file);
        p.pointer = std::move(located.pointer);
        p.placements = std::move(located.placements);
    }
    MergeRepeatedProblems(problems, from);
}

} // namespace Engine
