// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// JSON that keeps object keys in insertion order: records serialise with fields in declared order. Headers that
/// only name it include this; those that build or read values include Json.h.
using Json = nlohmann::ordered_json;

} // namespace Engine
