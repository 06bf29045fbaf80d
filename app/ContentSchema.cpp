// SPDX-License-Identifier: MIT
#include "ContentSchema.h"

#include "core/object/Component.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/ValueContexts.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Perch {

using Engine::Json;
using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::ValueKind;
using Engine::ValueType;

namespace {

// Builds one JSON Schema from the registered types. ContentSchema walks the types in order of full
// name, stores a definition for each record and each component that can be created, then adds
// fixed definitions for objects, references, listeners and the kinds of file. ValueSchema turns a
// field's type into a schema and points to shared definitions through Ref, so the "record.",
// "component." and "asset." prefixes must be the same where a definition is stored and where it is
// referred to. Field defaults are read from an instance made for the purpose.
Json Numbers(size_t min, size_t max) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", min}, {"maxItems", max}};
}

// Nothing checks that def exists, so it must be a key that ContentSchema stores under $defs.
Json Ref(const std::string& def) { return {{"$ref", "#/$defs/" + def}}; }

Json Nullable(Json schema) { return {{"anyOf", Json::array({std::move(schema), {{"type", "null"}}})}}; }

// Recurses only into list elements. A record becomes a $ref instead of being expanded, so a record
// that holds a list of its own type does not recurse without end.
Json ValueSchema(const ValueType& v) {
    switch (v.Kind()) {
    case ValueKind::Bool: return {{"type", "boolean"}};
    case ValueKind::Int: return {{"type", "integer"}};
    case ValueKind::Float: return {{"type", "number"}};
    case ValueKind::String: return {{"type", "string"}};
    case ValueKind::Enum: {
        Json names = Json::array();
        for (const auto& n : v.EnumNames()) names.push_back(n);
        // A name must be one of the names (a validator then lists them); a number is taken as it is.
        return {{"type", Json::array({"string", "integer"})},
                {"if", {{"type", "string"}}},
                {"then", {{"enum", names}}}};
    }
    case ValueKind::Vector2: return Numbers(2, 2);
    // The third number is optional: [1, 2] passes as well as [1, 2, 3].
    case ValueKind::Vector3: return Numbers(2, 3);
    // Three or four numbers, or a hex string of six or eight digits: "#FF8800" passes, the short
    // form "#F80" does not.
    case ValueKind::Color:
        return {{"anyOf", Json::array({Numbers(3, 4), {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}})}};
    case ValueKind::Rotation: return {{"anyOf", Json::array({{{"type", "number"}}, Numbers(3, 3)})}};
    // A list whose element type is not known accepts items of any kind, as the empty schema puts
    // no limit on a value.
    case ValueKind::List: return {{"type", "array"}, {"items", v.Element() ? ValueSchema(*v.Element()) : Json::object()}};
    case ValueKind::Record: return v.Target() ? Ref("record." + v.Target()->fullName) : Json::object();
    case ValueKind::Reference: return Nullable(Ref("reference"));
    case ValueKind::Asset: return Nullable(Ref("asset"));
    case ValueKind::Event: return {{"type", "array"}, {"items", Ref("listener")}};
    case ValueKind::Opaque: return Json::object();
    }
    return Json::object();
}

// A default-made instance of type, to read its fields' defaults from; null when it cannot be made.
struct DefaultInstance {
    explicit DefaultInstance(const TypeInfo& type) {
        if (type.createComponent) component = type.createComponent();
        else if (type.createInstance) record = type.createInstance();
        // A component's address goes through the type's cast before fields are read from it; a
        // record's is used as it is. With neither factory both owners are null, and so is self.
        self = component ? type.cast(component.get()) : record.get();
    }
    // At most one of component and record is set. It owns what self points to, so self must not be
    // used after this struct is gone.
    std::unique_ptr<Engine::Component> component;
    std::shared_ptr<void> record;
    void* self = nullptr;
};

// A field's default as scene data writes it; nothing for references, assets and values that have no JSON form.
std::optional<Json> DefaultOf(const Engine::FieldInfo& f, void* self) {
    if (!self) return std::nullopt;
    const ValueKind kind = f.type->Kind();
    // These kinds leave before Write is called, so their fields appear in the schema without a
    // default.
    if (kind == ValueKind::Reference || kind == ValueKind::Asset || kind == ValueKind::Opaque) return std::nullopt;
    Engine::WriteContext write;
    Json value = f.type->Write(f.address(self), write);
    if (value.is_null() || value.is_discarded()) return std::nullopt;
    return value;
}

// Callers add their own keys, such as "component" or "type", to the result afterwards, so those
// replace a field of the same name.
Json Fields(const TypeInfo& type) {
    // Kept for the whole loop, because DefaultOf reads each field through instance.self.
    const DefaultInstance instance(type);
    Json properties = Json::object();
    for (const auto& f : type.fields) {
        Json schema = ValueSchema(*f.type);
        // For a record field this puts the description beside a $ref, which draft 2020-12 allows;
        // before draft 2019-09 such neighbours were ignored.
        if (!f.description.empty()) schema["description"] = f.description;
        if (auto value = DefaultOf(f, instance.self)) schema["default"] = std::move(*value);
        properties[f.name] = std::move(schema);
    }
    for (const auto& e : type.events) {
        Json schema = {{"type", "array"}, {"items", Ref("listener")}};
        if (!e.description.empty()) schema["description"] = e.description;
        properties[e.name] = std::move(schema);
    }
    return properties;
}

// Chooses the schema by a discriminating key ("component", "type") with an if/then per type, so that a validator
// checks a value against its own type's schema and names the field at fault, rather than reporting that the value
// matches none of the types.
Json ByKey(const std::string& key, const std::vector<std::pair<Json, std::string>>& cases) {
    // The flat list of all accepted names makes an unknown name fail on the key itself; without it
    // no branch would match and the value would pass.
    Json names = Json::array();
    Json branches = Json::array();
    for (const auto& [accepted, def] : cases) {
        for (const auto& n : accepted) names.push_back(n);
        // The condition needs "required" as well: "properties" alone also holds when the key is
        // absent, and then every branch would apply at once. For the names ["Door", "Game.Door"]
        // the branch reads: if the key is one of these, check against that definition.
        branches.push_back({{"if", {{"properties", {{key, {{"enum", accepted}}}}}, {"required", Json::array({key})}}},
                            {"then", Ref(def)}});
    }
    return {{"type", "object"},
            {"properties", {{key, {{"enum", names}}}}},
            {"required", Json::array({key})},
            {"allOf", std::move(branches)}};
}

Json ComponentSchema(const TypeInfo& type) {
    Json properties = Fields(type);
    // Since additionalProperties is false, the keys that are not fields of the type have to be
    // listed too, or every component would be refused.
    properties["component"] = {{"enum", Json::array({type.name, type.fullName})}};
    properties["enabled"] = {{"type", "boolean"}};
    return {{"type", "object"},
            {"description", type.fullName},
            {"properties", std::move(properties)},
            {"required", Json::array({"component"})},
            {"additionalProperties", false}};
}

// Has no key naming the type, because the field holding the record already fixes it.
Json RecordSchema(const TypeInfo& type) {
    return {{"type", "object"}, {"description", type.fullName}, {"properties", Fields(type)}, {"additionalProperties", false}};
}

// The same fields as RecordSchema plus "type". It needs a definition of its own, as RecordSchema
// would refuse that key as an extra one.
Json DataAssetSchema(const TypeInfo& type) {
    Json properties = Fields(type);
    properties["type"] = {{"enum", Json::array({type.name, type.fullName})}};
    return {{"type", "object"},
            {"description", type.fullName},
            {"properties", std::move(properties)},
            {"required", Json::array({"type"})},
            {"additionalProperties", false}};
}

// Sorting keeps the order of names and branches in the schema independent of the order in which
// the registry lists its types.
std::vector<const TypeInfo*> Sorted(const Engine::TypeRegistry& registry) {
    std::vector<const TypeInfo*> all = registry.All();
    std::sort(all.begin(), all.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->fullName < b->fullName; });
    return all;
}

} // namespace

Json ContentSchema(const Engine::TypeRegistry& registry) {
    Json defs = Json::object();
    std::vector<std::pair<Json, std::string>> components;
    std::vector<std::pair<Json, std::string>> assets;
    for (const TypeInfo* t : Sorted(registry)) {
        const Json names = t->name == t->fullName ? Json::array({t->name}) : Json::array({t->name, t->fullName});
        // A component type without a factory gets no definition and no branch, so content that
        // names it is refused.
        if (t->kind == TypeKind::Component && t->createComponent) {
            defs["component." + t->fullName] = ComponentSchema(*t);
            components.emplace_back(names, "component." + t->fullName);
        } else if (t->kind == TypeKind::Record) {
            defs["record." + t->fullName] = RecordSchema(*t);
            // Each record can be the value of a field, but only one that can be created by itself
            // may also be a data asset file.
            if (t->createInstance) {
                defs["asset." + t->fullName] = DataAssetSchema(*t);
                assets.emplace_back(names, "asset." + t->fullName);
            }
        }
    }
    const Json vector = Numbers(2, 3);
    defs["component"] = ByKey("component", components);
    // Nothing is required, so an empty object passes. Children refer back to this same definition,
    // which allows any depth of nesting.
    defs["object"] = {{"type", "object"},
                      {"properties",
                       {{"name", {{"type", "string"}}},
                        {"tag", {{"type", "string"}}},
                        {"layer", {{"type", "integer"}}},
                        {"active", {{"type", "boolean"}}},
                        {"position", vector},
                        {"rotation", {{"anyOf", Json::array({{{"type", "number"}}, Numbers(3, 3)})}}},
                        {"scale", vector},
                        {"components", {{"type", "array"}, {"items", Ref("component")}}},
                        {"children", {{"type", "array"}, {"items", Ref("object")}}},
                        // A placed template: its object, with this entry's other keys replacing its own.
                        {"template", {{"type", "string"}}}}},
                      {"additionalProperties", false}};
    defs["reference"] = {{"type", "object"},
                         {"properties", {{"ref", {{"type", "string"}}}, {"component", {{"type", "string"}}}}},
                         {"required", Json::array({"ref"})},
                         {"additionalProperties", false}};
    // The two property limits together mean exactly one key: an asset or a template, not both and
    // not neither.
    defs["asset"] = {{"type", "object"},
                     {"properties", {{"asset", {{"type", "string"}}}, {"template", {{"type", "string"}}}}},
                     {"minProperties", 1},
                     {"maxProperties", 1},
                     {"additionalProperties", false}};
    // The argument may be any JSON value, as the schema does not know which type the called
    // operation takes.
    defs["listener"] = {{"type", "object"},
                        {"properties",
                         {{"target", {{"type", "string"}}},
                          {"component", {{"type", "string"}}},
                          {"call", {{"type", "string"}}},
                          {"arg", Json::object()}}},
                        {"required", Json::array({"target", "call"})},
                        {"additionalProperties", false}};
    defs["sceneFile"] = {{"type", "object"},
                         {"properties", {{"objects", {{"type", "array"}, {"items", Ref("object")}}}}},
                         {"required", Json::array({"objects"})},
                         {"additionalProperties", false}};
    defs["templateFile"] = {{"type", "object"},
                            {"properties", {{"purpose", {{"type", "string"}, {"description", "What the template is for, shown by perch templates"}}},
                                            {"object", Ref("object")}}},
                            {"required", Json::array({"object"})},
                            {"additionalProperties", false}};
    defs["dataAssetFile"] = ByKey("type", assets);

    // The file's kind follows from its top key, so a fault inside is reported against that kind alone.
    Json schema = Json::object();
    schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
    schema["title"] = "Perch content file: a scene, a template or a data asset";
    schema["type"] = "object";
    Json kinds = Json::array();
    Json branches = Json::array();
    for (const auto& [key, def] : {std::pair{"objects", "sceneFile"}, {"object", "templateFile"}, {"type", "dataAssetFile"}}) {
        kinds.push_back({{"required", Json::array({key})}});
        branches.push_back({{"if", {{"required", Json::array({key})}}}, {"then", Ref(def)}});
    }
    // Needed because the branches below only check a file that has their key: without anyOf, a
    // file with none of the three keys would pass.
    schema["anyOf"] = std::move(kinds);
    schema["allOf"] = std::move(branches);
    // Must sit at the root under this name, as Ref writes its paths as "#/$defs/...".
    schema["$defs"] = std::move(defs);
    return schema;
}

} // namespace Perch
