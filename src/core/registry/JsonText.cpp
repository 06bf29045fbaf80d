// SPDX-License-Identifier: MIT
#include "core/registry/JsonText.h"

#include "core/registry/Json.h"

namespace Engine {

// Serialises JSON as text; a negative indent gives one compact line.
std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
