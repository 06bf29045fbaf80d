// SPDX-License-Identifier: MIT
// Input scripts as a designer or a recording writes them: parsing never crashes, and every malformed line is reported
// with its source and line.
#include "FuzzSupport.h"

#include "platform/input/InputScript.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::InputScript script =
        Engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.input");
    for (const auto& e : script.errors()) PerchFuzz::Require(e.ToString().rfind("fuzz.input:", 0) == 0);
    return 0;
}
