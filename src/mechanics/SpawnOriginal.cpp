// SPDX-License-Identifier: MIT
#include "mechanics/SpawnOriginal.h"

#include "core/registry/Json.h"

namespace Engine {

using Mechanics::SpawnOriginal;

namespace {

// Reads, writes and copies a SpawnOriginal, which JSON holds as either a template or a scene
// object reference. Each operation picks the member and leaves the work to that member's own value
// type; Type() hands out the one shared instance.
class SpawnOriginalValueType final : public ErasedValueType {
public:
    SpawnOriginalValueType() : ErasedValueType(ValueKind::Reference, &detail::MakeValue<SpawnOriginal>) {}
    std::string Name() const override { return "reference to a SceneObject or a template"; }

    void Read(void* dst, const Json& j, ReadContext& c) const override {
        auto& d = *static_cast<SpawnOriginal*>(dst);
        // Only one member is read below, so both are cleared first; a template left from an
        // earlier value would otherwise be what Write puts out.
        d = {};
        if (j.is_object() && j.contains("template")) ValueTypeOf<std::shared_ptr<Template>>().Read(&d.objectTemplate, j, c);
        else ValueTypeOf<Ref<SceneObject>>().Read(&d.object, j, c);
    }

    Json Write(const void* src, WriteContext& w) const override {
        const auto& v = *static_cast<const SpawnOriginal*>(src);
        if (v.objectTemplate) return ValueTypeOf<std::shared_ptr<Template>>().Write(&v.objectTemplate, w);
        return ValueTypeOf<Ref<SceneObject>>().Write(&v.object, w);
    }

    void Copy(void* dst, const void* src, CopyContext& c) const override {
        auto& d = *static_cast<SpawnOriginal*>(dst);
        const auto& s = *static_cast<const SpawnOriginal*>(src);
        ValueTypeOf<Ref<SceneObject>>().Copy(&d.object, &s.object, c);
        // The template is shared, not duplicated: both values then point to the same Template.
        d.objectTemplate = s.objectTemplate;
    }
};

} // namespace

const ValueType& ValueTraits<SpawnOriginal>::Type() {
    static const SpawnOriginalValueType type;
    return type;
}

} // namespace Engine
