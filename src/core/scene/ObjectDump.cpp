// SPDX-License-Identifier: MIT
#include "core/scene/ObjectDump.h"

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentWriteContext.h"

namespace Engine {

namespace {
// Turns live objects into JSON by walking scenes, their roots and then children. One objects array
// and one write context are handed down through the calls, and each object appends a flat entry,
// so the hierarchy shows only in the paths. Component values are read through the registry's type
// descriptions, with the context deciding how they are written.
Json Vec(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

Json DumpComponent(const Component& c, WriteContext& w) {
    Json out = Json::object();
    const TypeInfo* type = TypeRegistry::Global().TypeOf(c);
    out["type"] = type ? type->name : std::string("Component");
    out["enabled"] = c.enabled();
    // A component of an unregistered type ends here, with the type "Component" and its enabled
    // flag but no "fields", "properties" or "events" keys.
    if (!type) return out;
    void* self = type->cast(const_cast<Component*>(&c));
    Json fields = Json::object();
    for (const FieldInfo& f : type->fields) fields[f.name] = f.type->Write(f.address(self), w);
    out["fields"] = std::move(fields);
    Json properties = Json::object();
    // Unlike a field, read at its address, a property is read by calling its getter on the live
    // component.
    for (const PropertyInfo& p : type->properties) properties[p.name] = p.get(self, w);
    out["properties"] = std::move(properties);
    Json events = Json::object();
    for (const EventInfo& e : type->events) {
        const BoundEventBase& ev = *e.address(self);
        // Events without configured listeners are left out, so "events" can be an empty object.
        if (!ev.Configured().empty()) events[e.name] = ev.WriteListeners(w);
    }
    out["events"] = std::move(events);
    return out;
}

void DumpTree(const SceneObject& o, const std::string& scene, Json& objects, WriteContext& w) {
    Json entry = Json::object();
    entry["scene"] = scene;
    entry["path"] = o.Path();
    entry["active"] = o.activeSelf();
    entry["activeInHierarchy"] = o.activeInHierarchy();
    entry["position"] = Vec(o.transform().position());
    entry["rotation"] = Vec(o.transform().eulerAngles());
    entry["scale"] = Vec(o.transform().lossyScale());
    Json components = Json::array();
    for (const auto& c : o.components()) components.push_back(DumpComponent(*c, w));
    entry["components"] = std::move(components);
    // Appended before the recursion, so parents precede their children: A with children B and D,
    // where B holds C, gives A, B, C, D.
    objects.push_back(std::move(entry));
    for (const auto& child : o.children()) DumpTree(*child, scene, objects, w);
}

void DumpScene(const Scene& s, Json& objects, WriteContext& w) {
    for (const auto& root : s.roots()) DumpTree(*root, s.name(), objects, w);
}
} // namespace

Json DumpObjects(const SceneManager& scenes, const ContentLibrary* library) {
    ContentWriteContext w(library);
    Json objects = Json::array();
    for (const auto& s : scenes.loadedScenes()) DumpScene(*s, objects, w);
    if (const Scene* survivors = scenes.survivorsIfAny()) DumpScene(*survivors, objects, w);
    return Json{{"objects", std::move(objects)}};
}

} // namespace Engine
