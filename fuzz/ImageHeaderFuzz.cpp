// SPDX-License-Identifier: MIT
// Image files: the header check and the decoder behind it never crash, and nothing larger than the header check
// allows is ever decoded.
#include "FuzzSupport.h"

#include "platform/render/PngHeader.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Engine::ContentProblem> problems;
    const auto sprite = Engine::Sprite::Decode(bytes, "fuzz.png", problems);
    if (!sprite) {
        PerchFuzz::Require(!problems.empty());
        return 0;
    }
    PerchFuzz::Require(sprite->width() > 0 && sprite->height() > 0);
    PerchFuzz::Require(sprite->width() <= static_cast<int>(Engine::PngHeader::kMaxSide));
    PerchFuzz::Require(sprite->height() <= static_cast<int>(Engine::PngHeader::kMaxSide));
    return 0;
}
