// SPDX-License-Identifier: MIT
#include "ContentSchema.h"

#include "core/registry/TypeRegistry.h"

#include <algorithm>

namespace Perch {

using Engine::Json;
using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::ValueKind;
using Engine::ValueType;

namespace {

// Builds a JSON Schema for content files by translating the type registry. Each registered type
// becomes a named definition, and its fields are mapped one by one from their value type to a
// schema. Fixed definitions for objects, references, assets, listeners and the three kinds of file
// are then added, and the pieces point at each other by "$ref" rather than by nesting. A
// definition's key and the references to it must therefore be spelled alike, with prefixes such as
// "component." and "record." keeping the groups apart.
Json Numbers(size_t min, size_t max) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", min}, {"maxItems", max}};
}

Json Ref(const std::string& def) { return {{"$ref", "#/$defs/" + def}}; }

// Takes either the given schema or a literal null, so a reference or asset field can be written as
// empty.
Json Nullable(Json schema) { return {{"anyOf", Json::array({std::move(schema), {{"type", "null"}}})}}; }

// Maps one value type to the JSON forms a file may use for it. An empty schema accepts any value,
// which is the answer where the type gives nothing to check.
Json ValueSchema(const ValueType& v) {
    switch (v.Kind()) {
    case ValueKind::Bool: return {{"type", "boolean"}};
    case ValueKind::Int: return {{"type", "integer"}};
    case ValueKind::Float: return {{"type", "number"}};
    case ValueKind::String: return {{"type", "string"}};
    case ValueKind::Enum: {
        // An enum may be written as one of its names or as an integer; the integer is not limited
        // to the declared values.
        Json names = Json::array();
        for (const auto& n : v.EnumNames()) names.push_back(n);
        return {{"anyOf", Json::array({{{"enum", names}}, {{"type", "integer"}}})}};
    }
    case ValueKind::Vector2: return Numbers(2, 2);
    // The third number is optional, so [1, 2] and [1, 2, 0] both pass.
    case ValueKind::Vector3: return Numbers(2, 3);
    case ValueKind::Color:
        // A color is three or four numbers, or a string of a hash sign and six or eight hex
        // digits: "#FF8800" passes, "#F80" does not.
        return {{"anyOf", Json::array({Numbers(3, 4), {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}})}};
    // A rotation is either a single number or exactly three.
    case ValueKind::Rotation: return {{"anyOf", Json::array({{{"type", "number"}}, Numbers(3, 3)})}};
    // The element type is translated by recursion, so a list of lists works too; without an
    // element type any items pass.
    case ValueKind::List: return {{"type", "array"}, {"items", v.Element() ? ValueSchema(*v.Element()) : Json::object()}};
    // A record is referenced, not expanded here, so a record type that reaches itself through a
    // list does not recurse without end.
    case ValueKind::Record: return v.Target() ? Ref("record." + v.Target()->fullName) : Json::object();
    case ValueKind::Reference: return Nullable(Ref("reference"));
    case ValueKind::Asset: return Nullable(Ref("asset"));
    case ValueKind::Event: return {{"type", "array"}, {"items", Ref("listener")}};
    case ValueKind::Opaque: return Json::object();
    }
    return Json::object();
}

// Fields and events share one property map, because a file writes both as plain keys of the same
// object; an event with a field's name would replace it.
Json Fields(const TypeInfo& type) {
    Json properties = Json::object();
    for (const auto& f : type.fields) properties[f.name] = ValueSchema(*f.type);
    for (const auto& e : type.events) properties[e.name] = {{"type", "array"}, {"items", Ref("listener")}};
    return properties;
}

Json ComponentSchema(const TypeInfo& type) {
    Json properties = Fields(type);
    // The selector is written after the fields, so it takes the place of a field called
    // "component". Both the short and the full type name are allowed, and since the key is
    // required, it decides which component definition can match.
    properties["component"] = {{"enum", Json::array({type.name, type.fullName})}};
    properties["enabled"] = {{"type", "boolean"}};
    return {{"type", "object"},
            {"description", type.fullName},
            {"properties", std::move(properties)},
            {"required", Json::array({"component"})},
            {"additionalProperties", false}};
}

Json RecordSchema(const TypeInfo& type) {
    return {{"type", "object"}, {"description", type.fullName}, {"properties", Fields(type)}, {"additionalProperties", false}};
}

Json DataAssetSchema(const TypeInfo& type) {
    Json properties = Fields(type);
    // As with components, the type key replaces a field of that name and accepts the short or the
    // full type name.
    properties["type"] = {{"enum", Json::array({type.name, type.fullName})}};
    return {{"type", "object"},
            {"description", type.fullName},
            {"properties", std::move(properties)},
            {"required", Json::array({"type"})},
            {"additionalProperties", false}};
}

std::vector<const TypeInfo*> Sorted(const Engine::TypeRegistry& registry) {
    std::vector<const TypeInfo*> all = registry.All();
    // Ordering by full name makes the component and asset lists independent of the order in which
    // the registry returns its types.
    std::sort(all.begin(), all.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->fullName < b->fullName; });
    return all;
}

} // namespace

Json ContentSchema(const Engine::TypeRegistry& registry) {
    Json defs = Json::object();
    Json components = Json::array();
    Json assets = Json::array();
    for (const TypeInfo* t : Sorted(registry)) {
        // A component type that has no creation function gets no definition, so a file that names
        // it matches nothing.
        if (t->kind == TypeKind::Component && t->createComponent) {
            defs["component." + t->fullName] = ComponentSchema(*t);
            components.push_back(Ref("component." + t->fullName));
        } else if (t->kind == TypeKind::Record) {
            defs["record." + t->fullName] = RecordSchema(*t);
            // A record that can be created on its own gets a second definition with the required
            // type key, for use as a data asset file. The plain one serves records nested in
            // fields, where that key is not allowed unless it is a field.
            if (t->createInstance) {
                defs["asset." + t->fullName] = DataAssetSchema(*t);
                assets.push_back(Ref("asset." + t->fullName));
            }
        }
    }
    const Json vector = Numbers(2, 3);
    defs["component"] = {{"anyOf", components}};
    // No key is required, so an empty object is valid. Children refer back to this same
    // definition, which allows any depth of nesting.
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
                        {"children", {{"type", "array"}, {"items", Ref("object")}}}}},
                      {"additionalProperties", false}};
    defs["reference"] = {{"type", "object"},
                         {"properties", {{"ref", {{"type", "string"}}}, {"component", {{"type", "string"}}}}},
                         {"required", Json::array({"ref"})},
                         {"additionalProperties", false}};
    // Exactly one of the two keys must be present: both together break the upper limit, an empty
    // object breaks the lower one.
    defs["asset"] = {{"type", "object"},
                     {"properties", {{"asset", {{"type", "string"}}}, {"template", {{"type", "string"}}}}},
                     {"minProperties", 1},
                     {"maxProperties", 1},
                     {"additionalProperties", false}};
    // The argument may be any JSON value and may be left out, while target and call are needed.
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
                            {"properties", {{"object", Ref("object")}}},
                            {"required", Json::array({"object"})},
                            {"additionalProperties", false}};
    defs["dataAssetFile"] = {{"anyOf", assets}};

    Json schema = Json::object();
    schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
    schema["title"] = "Perch content file: a scene, a template or a data asset";
    // Each kind of file is told apart by its required key: "objects" for a scene, "object" for a
    // template, "type" for a data asset.
    schema["anyOf"] = Json::array({Ref("sceneFile"), Ref("templateFile"), Ref("dataAssetFile")});
    schema["$defs"] = std::move(defs);
    return schema;
}

} // namespace Perch
