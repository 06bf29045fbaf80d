// SPDX-License-Identifier: MIT
#include "TypesCommand.h"

#include "ContentSchema.h"
#include "GameTypes.h"

#include "core/object/Component.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace Perch {

using namespace Engine;

namespace {

const char* KindName(TypeKind kind) {
    switch (kind) {
    case TypeKind::Component: return "component";
    case TypeKind::Record: return "record";
    case TypeKind::Object: return "object";
    }
    return "type";
}

std::string Argument(const ValueType* type) { return type ? type->Name() : std::string(); }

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
        text += fmt::format("    {}: {}", f.name, f.type->Name());
        if (self) text += " = " + f.type->Write(f.address(self), write).dump();
        text += "\n";
    }
    if (!type.properties.empty()) text += "  properties:\n";
    for (const PropertyInfo& p : type.properties) text += fmt::format("    {}: {}\n", p.name, p.type->Name());
    if (!type.operations.empty()) text += "  operations:\n";
    for (const OperationInfo& o : type.operations) text += fmt::format("    {}({})\n", o.name, Argument(o.param));
    if (!type.events.empty()) text += "  events:\n";
    for (const EventInfo& e : type.events) text += fmt::format("    {}({})\n", e.name, Argument(e.arg));
    return text;
}

int RunTypesCommand(const CommandLine& cl) {
    if (cl.words.size() > 1) {
        std::fprintf(stderr, "perch types: unexpected argument \"%s\"\nusage: perch types [NAME]\n", cl.words[1].c_str());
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
            std::fprintf(stderr, "perch types: unknown type \"%s\"%s\n", cl.words[0].c_str(),
                         DidYouMean(cl.words[0], names).c_str());
            return 1;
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
    std::puts(ContentSchema(TypeRegistry::Global()).dump(2).c_str());
    return 0;
}

} // namespace Perch
