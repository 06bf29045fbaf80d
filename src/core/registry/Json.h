// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

/// JSON that keeps object keys in insertion order: records serialise with fields in declared order.
using Json = nlohmann::ordered_json;

} // namespace Engine
