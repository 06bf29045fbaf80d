// SPDX-License-Identifier: MIT
#include "TypesCommand.h"

#include "ContentSchema.h"
#include "GameTypes.h"
#include "TemplatesCommand.h"

#include "core/object/Component.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/registry/JsonText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace Perch {

using namespace Engine;

namespace {

// Prints what the type registry holds, as readable text or as a JSON Schema. Both commands fill
// the global registry first, since the listing, the lookup and the schema read from it.
// DescribeType walks one type's fields, properties, operations and events, and makes a temporary
// instance to read the defaults from. Because that may construct components, RunTypesCommand keeps
// a Runtime alive around its calls.
const char* KindName(TypeKind kind) {
    switch (kind) {
    case TypeKind::Component: return "component";
    case TypeKind::Record: return "record";
    case TypeKind::Object: return "object";
    }
    return "type";
}

// A null type means no argument, so such an operation or event prints as its name with empty
// parentheses.
std::string Argument(const ValueType* type) { return type ? type->Name() : std::string(); }

// "enum (Scaled, Real)" for an enum, else the type's name.
std::string TypeText(const ValueType& type) {
    const std::vector<std::string> names = type.EnumNames();
    if (names.empty()) return type.Name();
    std::string text = type.Name() + " (";
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text + ")";
}

// The description on its own line under an entry, when there is one.
std::string DescriptionLine(const std::string& description) {
    return description.empty() ? std::string() : "        " + description + "\n";
}

} // namespace

std::string DescribeType(const TypeInfo& type) {
    std::string text = fmt::format("{} ({}", type.fullName, KindName(type.kind));
    if (type.base) text += ", extends " + type.base->fullName;
    text += ")\n";

    // Defaults are read off a default-made instance, so they are the ones scene data starts from.
    std::unique_ptr<Component> component = type.createComponent ? type.createComponent() : nullptr;
    std::shared_ptr<void> record = !component && type.createInstance ? type.createInstance() : nullptr;
    void* self = component ? type.cast(component.get()) : record.get();
    WriteContext write;
    if (!type.fields.empty()) text += "  fields:\n";
    for (const FieldInfo& f : type.fields) {
        text += fmt::format("    {}: {}", f.name, TypeText(*f.type));
        if (self) text += " = " + JsonText(f.type->Write(f.address(self), write));
        text += "\n" + DescriptionLine(f.description);
    }
    if (!type.properties.empty()) text += "  properties:\n";
    for (const PropertyInfo& p : type.properties)
        text += fmt::format("    {}: {}\n", p.name, TypeText(*p.type)) + DescriptionLine(p.description);
    if (!type.operations.empty()) text += "  operations:\n";
    for (const OperationInfo& o : type.operations)
        text += fmt::format("    {}({})\n", o.name, Argument(o.param)) + DescriptionLine(o.description);
    if (!type.events.empty()) text += "  events:\n";
    for (const EventInfo& e : type.events)
        text += fmt::format("    {}({})\n", e.name, Argument(e.arg)) + DescriptionLine(e.description);
    return text;
}

int RunTypesCommand(const CommandLine& cl) {
    if (cl.words.size() > 1) {
        CommandFailed("types", "unexpected argument \"" + cl.words[1] + "\"", 2);
        std::fputs("usage: perch types [NAME]\n", stderr);
        return 2;
    }
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    // Components are made only to read their defaults; some look for the current runtime when made.
    Runtime runtime;
    const TypeRegistry& registry = TypeRegistry::Global();
    if (!cl.words.empty()) {
        const TypeInfo* type = registry.Find(cl.words[0]);
        if (!type) {
            std::vector<std::string> names = registry.Names();
            for (const TypeInfo* t : registry.All()) names.push_back(t->fullName);
            // A designer often looks a template up here: say where it is described instead.
            if (const auto path = FindTemplate("game", cl.words[0])) {
                return CommandFailed("types", fmt::format("\"{}\" is a template (game/{}), not a type: perch templates {} "
                                                          "describes it", cl.words[0], *path, cl.words[0]),
                                     1);
            }
            return CommandFailed("types", "unknown type \"" + cl.words[0] + "\"" + DidYouMean(cl.words[0], names), 1);
        }
        std::fputs(DescribeType(*type).c_str(), stdout);
        return 0;
    }
    std::vector<const TypeInfo*> all = registry.All();
    std::sort(all.begin(), all.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->fullName < b->fullName; });
    for (size_t i = 0; i < all.size(); ++i) std::fputs(((i ? "\n" : "") + DescribeType(*all[i])).c_str(), stdout);
    return 0;
}

int RunSchemaCommand() {
    RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
    // Components are made to read their defaults; some look for the current runtime when made.
    Runtime runtime;
    std::puts(JsonText(ContentSchema(TypeRegistry::Global()), 2).c_str());
    return 0;
}

} // namespace Perch
