// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"

#include <string>

namespace Engine {

/// The text of a JSON value, as every writer (journals, dumps, traces, the prefs command) writes it: strings that are
/// not valid UTF-8 have each bad byte replaced by U+FFFD instead of failing the write.
std::string JsonText(const Json& value, int indent = -1);

} // namespace Engine
