// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueContexts.h"

namespace Engine {

class ContentLibrary;

/// Writes values the way scene data names them: references as {"ref": path} (with "component" for a component),
/// assets as {"asset": path} or {"template": path} when the library knows where they came from.
class ContentWriteContext : public WriteContext {
public:
    explicit ContentWriteContext(const ContentLibrary* library = nullptr) : library_(library) {}
    Json ReferenceTo(const Object* target) override;
    Json AssetReference(const void* asset, const TypeInfo& type) override;

private:
    const ContentLibrary* library_;
};

} // namespace Engine
