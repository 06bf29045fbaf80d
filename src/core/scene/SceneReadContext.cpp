// SPDX-License-Identifier: MIT
#include "core/scene/SceneReadContext.h"

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/SceneObject.h"
#include "core/object/Transform.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/OperationLookup.h"
#include "core/scene/Template.h"

#include <algorithm>
#include <charconv>

namespace Engine {

// Resolves the values of one content file into objects, assets and event listeners, and records
// each failure as a problem holding the file and JSON pointer. Enter and Leave bracket nested
// values, so Error can tell where reading stands. ResolveReference and BindListener both find
// objects through FindObject, which starts from the roots or the holder, so these are set before
// any path is read. The problem list is held by reference and must outlive the context; the
// library may be null, and then LoadAsset only reports.
SceneReadContext::SceneReadContext(std::string file, std::vector<ContentProblem>& problems, ContentLibrary* library)
    : file_(std::move(file)), problems_(problems), library_(library) {}

void SceneReadContext::Error(std::string message) { problems_.push_back({file_, Pointer(), std::move(message)}); }

// Marks the length before the slash, which is what Leave cuts back to. Entering "a/b" below
// "/objects" marks 8 and leaves "/objects/a~1b".
void SceneReadContext::Enter(std::string_view key) {
    marks_.push_back(path_.size());
    path_ += '/';
    if (key.find_first_of("~/") == std::string_view::npos) {
        path_ += key;
        return;
    }
    for (char c : key) {
        // "~" has to be escaped as well as "/": a key "a~1" is stored as "a~01", so EventName does
        // not read it back as "a/1".
        if (c == '~') path_ += "~0";
        else if (c == '/') path_ += "~1";
        else path_ += c;
    }
}

void SceneReadContext::Enter(size_t index) {
    marks_.push_back(path_.size());
    char digits[24];
    // to_chars writes no terminator, so the digits are appended up to the end it answers.
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    (path_ += '/').append(digits, end);
}

void SceneReadContext::Leave() {
    // Needs a matching Enter: back() on an empty list is undefined.
    path_.resize(marks_.back());
    marks_.pop_back();
}

namespace {
// Lists a parent before its children, as "A" and then "A/B"; a prefix of "." gives "./B", the form
// FindObject reads from the holder.
void CollectPaths(const SceneObject& o, const std::string& prefix, std::vector<std::string>& out) {
    const std::string path = prefix.empty() ? o.name() : prefix + "/" + o.name();
    out.push_back(path);
    for (const auto& child : o.children()) CollectPaths(*child, path, out);
}
} // namespace

std::vector<std::string> SceneReadContext::ObjectPaths() const {
    std::vector<std::string> out;
    if (roots_)
        for (const auto& r : *roots_) CollectPaths(*r, "", out);
    if (holder_)
        for (const auto& child : holder_->children()) CollectPaths(*child, ".", out);
    return out;
}

void SceneReadContext::SetRoots(const std::vector<std::unique_ptr<SceneObject>>* roots) {
    roots_ = roots;
    // The index points into the former roots, so it is dropped here and built again by the next
    // lookup that needs it.
    paths_.clear();
    indexed_ = false;
}

void SceneReadContext::IndexPaths() const {
    // Only what the walk below answers is indexed: a name holding "/" would read as two steps, an empty one as none.
    // An object is indexed only where its path is its own (the first of its name among its siblings, the first
    // root of its name to reach it), so an index hit is what the walk finds; anything else is walked.
    indexed_ = true;
    auto indexable = [](const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; };
    std::string path;
    // The lambda receives itself as self because it cannot name itself to recurse. All levels
    // share the one path buffer.
    auto below = [&](auto& self, const SceneObject& o) -> void {
        for (const auto& child : o.children()) {
            if (!indexable(child->name())) continue;
            const size_t size = path.size();
            (path += '/') += child->name();
            // emplace refuses a path already taken, so the first sibling of a name keeps it and a
            // later one is not entered. What only the later one holds is left to FindChild in the
            // walk.
            if (paths_.emplace(path, child.get()).second) self(self, *child);
            // Back to the parent's path before the next sibling is appended.
            path.resize(size);
        }
    };
    for (const auto& r : *roots_) {
        if (!indexable(r->name())) continue;
        path = r->name();
        // The result is ignored on purpose: a second root of the same name loses its own path, yet
        // its children are still indexed. With roots R holding A and R holding B, "R/B" is found
        // under the second, as the walk would find it.
        paths_.emplace(path, r.get());
        below(below, *r);
    }
}

SceneObject* SceneReadContext::FindObject(std::string_view path) const {
    // Null when no holder is set, which callers treat like any path that names nothing.
    if (path == ".") return holder_;
    if (path.starts_with("./")) return holder_ ? holder_->FindChild(path.substr(2)) : nullptr;
    if (!roots_) return nullptr;
    if (!indexed_) IndexPaths();
    // The transparent hash looks the view up without making a string of it.
    if (auto it = paths_.find(path); it != paths_.end()) return it->second;
    const auto slash = path.find('/');
    // Without a slash the count is npos and first is the whole path; "R/A/B" gives "R" here and
    // "A/B" for FindChild.
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : *roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss does not end the search, since a later root of the same name may hold the rest of
        // the path.
        if (SceneObject* o = r->FindChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

Object* SceneReadContext::ResolveReference(const Json& reference, const TypeInfo* type) {
    auto ref = reference.is_object() ? reference.find("ref") : reference.end();
    if (!reference.is_object() || ref == reference.end() || !ref->is_string()) {
        Error("expected a reference {\"ref\": path}, got " + DescribeJson(reference));
        return nullptr;
    }
    const std::string& path = ref->get_ref<const std::string&>();
    SceneObject* object = FindObject(path);
    if (!object) {
        Error(UnresolvedObject(path));
        return nullptr;
    }
    // A written "component" decides what is searched for; the field's type then only checks the
    // component found.
    const TypeInfo* named = nullptr;
    if (auto c = reference.find("component"); c != reference.end()) {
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
        // With no component named, the field's type decides: these three cases want the object
        // itself, and other types become the component to look for.
        if (!type || type == &TypeInfoFor<SceneObject>() || type == &TypeInfoFor<Object>()) return object;
        if (type == &TypeInfoFor<Transform>()) return &object->transform();
        named = type;
    }
    for (const auto& c : object->components()) {
        // cast serves as the test of whether the component is of that type; a type without a cast
        // matches nothing.
        if (!named->cast || !named->cast(c.get())) continue;
        // Only the first component matching the name is considered: if it does not fit the field,
        // the search stops with an error instead of trying later ones.
        if (type && type->cast && !type->cast(c.get())) {
            Error("component " + named->name + " on \"" + path + "\" is not a " + type->name);
            return nullptr;
        }
        return c.get();
    }
    Error("unresolved reference \"" + path + "\": it has no " + named->name);
    return nullptr;
}

std::shared_ptr<void> SceneReadContext::LoadAsset(const Json& written, const TypeInfo& type) {
    const bool asTemplate = &type == &TypeInfoFor<Template>();
    const char* key = asTemplate ? "template" : "asset";
    auto it = written.is_object() ? written.find(key) : written.end();
    // A template may also be written under "asset"; "template" wins when both are there, and the
    // message below still asks for "template".
    if (asTemplate && written.is_object() && it == written.end()) it = written.find("asset");
    if (!written.is_object() || it == written.end() || !it->is_string()) {
        Error(std::string("expected {\"") + key + "\": path}, got " + DescribeJson(written));
        return nullptr;
    }
    if (!library_) {
        Error("assets cannot be loaded here");
        return nullptr;
    }
    const std::string path = it->get<std::string>();
    // Named here: an empty path is no file, so nothing else could name where it was written.
    if (path.empty()) {
        Error(std::string("an empty ") + key + " path");
        return nullptr;
    }
    // A file that is not there is the referring place's fault; a faulty file, its own.
    if (library_->Missing(path)) {
        Error(library_->MissingFile(path));
        return nullptr;
    }
    // The loader adds its own faults to the same list; a null result adds one more at the place
    // that refers to the file.
    std::shared_ptr<void> asset = library_->Load(path, &type, problems_);
    if (!asset) Error("cannot load \"" + path + "\"");
    return asset;
}

std::string SceneReadContext::UnresolvedObject(const std::string& path) const {
    if (!readingTemplate_) return OperationLookup::UnresolvedObject(path, ObjectPaths());
    // A template is shared: the placing scene may as well have misnamed its object as the template its path, so the
    // nearest object is named as what there is, not offered as the fix.
    const std::string nearest = ClosestName(path, ObjectPaths());
    return "unresolved reference \"" + path + "\": no such object where the template is placed" +
           (nearest.empty() ? std::string() : " (the nearest is \"" + nearest + "\")");
}

std::vector<std::string> SceneReadContext::ComponentTypeNames() {
    std::vector<std::string> out;
    for (const TypeInfo* t : TypeRegistry::Global().All())
        if (t->kind == TypeKind::Component) out.push_back(t->name);
    return out;
}

std::string SceneReadContext::EventName() const {
    // Every token but the last, unescaped and joined by "/".
    std::string out;
    // With fewer than two tokens nothing is left to name once the last is dropped.
    if (marks_.size() < 2) return out;
    // The last mark is where the last token's slash stands, and the leading slash is skipped. For
    // "/OnClick/0" the marks are 0 and 8, so 7 characters from position 1 give "OnClick".
    const std::string_view tokens = std::string_view(path_).substr(1, marks_.back() - 1);
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Both characters of an escape are consumed together, so "~01" becomes "~1" and not "/".
        if (tokens[i] == '~' && i + 1 < tokens.size()) out += tokens[++i] == '1' ? '/' : '~';
        else out += tokens[i];
    }
    return out;
}

void SceneReadContext::BindListener(BoundEventBase& event, const ValueType* argType, const Json& entry) {
    if (!entry.is_object()) {
        Error("expected a listener {\"target\", \"call\"}, got " + DescribeJson(entry));
        return;
    }
    static const std::vector<std::string> keys = {"target", "component", "call", "arg"};
    // An unknown key is reported but does not stop the binding, so further faults of the same
    // listener show up in one reading.
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
            ReadScope s(*this, it.key());
            Error("unknown key \"" + it.key() + "\" of a listener" + DidYouMean(it.key(), keys));
        }
    auto targetKey = entry.find("target");
    auto callKey = entry.find("call");
    if (targetKey == entry.end() || !targetKey->is_string()) {
        Error("a listener names its object in \"target\"");
        return;
    }
    if (callKey == entry.end() || !callKey->is_string()) {
        Error("a listener names an operation in \"call\"");
        return;
    }
    const std::string& path = targetKey->get_ref<const std::string&>();
    const std::string& call = callKey->get_ref<const std::string&>();
    SceneObject* object = FindObject(path);
    if (!object) {
        ReadScope s(*this, "target");
        Error(UnresolvedObject(path));
        return;
    }

    const bool hasArgument = entry.contains("arg");
    auto componentKey = entry.find("component");
    const std::string typeName =
        componentKey != entry.end() && componentKey->is_string() ? componentKey->get<std::string>() : std::string();
    // Null says that no component was written. One that is not a string is still passed, as an
    // empty name.
    OperationLookup found = OperationLookup::Find(*object, path, componentKey != entry.end() ? &typeName : nullptr,
                                                  call, hasArgument, argType);
    if (!found.operation) {
        ReadScope s(*this, found.faultPart);
        Error(std::move(found.fault));
        return;
    }
    const OperationInfo* op = found.operation;
    ConfiguredListener l;
    l.targetObject = Ref<Object>(object);
    l.target = found.target->Handle();
    l.self = found.self;
    l.componentType = found.componentType;
    l.operation = op;
    const ValueType* passed = argType;
    if (auto arg = entry.find("arg"); arg != entry.end()) {
        ReadScope s(*this, "arg");
        if (!op->param) {
            Error(OperationLookup::TakesNoArgument(call));
            return;
        }
        l.fixedArgument = op->param->Make();
        // Whether the argument was read is told by the problem count: if it grew, the listener is
        // not added with a half-read value.
        const size_t before = problems_.size();
        op->param->Read(l.fixedArgument.get(), *arg, *this);
        if (problems_.size() != before) return;
    } else if (op->param) {
        // Value types are compared by address, so the event must pass exactly the operation's
        // type. An event passing nothing has null here and never matches.
        if (passed != op->param) {
            // A value scene data cannot write can only come from the event itself.
            const char* hint = op->param->Kind() == ValueKind::Opaque ? "" : "; give it an \"arg\"";
            // Built before the scope below is entered: EventName drops the last token, which has
            // to be the listener's index and not "call".
            std::string message = "argument type mismatch: \"" + call + "\" takes " + op->param->Name() + ", event \"" +
                                  EventName() + "\" passes " + (passed ? passed->Name() : std::string("nothing")) +
                                  (passed ? "" : hint);
            ReadScope s(*this, "call");
            Error(std::move(message));
            return;
        }
        l.forwardsArgument = true;
    }
    // An operation without a parameter arrives here with neither a fixed argument nor forwarding
    // set, whatever the event passes.
    event.AddConfigured(std::move(l));
}

} // namespace Engine
