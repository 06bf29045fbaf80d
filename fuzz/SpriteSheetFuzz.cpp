// SPDX-License-Identifier: MIT
// Sprite sheet files (.sprite.json beside an image): any bytes load or are refused with a message, never crash, and
// every frame a loaded sheet keeps lies inside its image, no more of them than the frame limit.
#include "FuzzSupport.h"

#include "core/scene/ContentLimits.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path sheet = PerchFuzz::ScratchGame() / "sprites" / "sheet.png";
    PerchFuzz::WriteFile(PerchFuzz::ScratchGame() / "sprites" / "sheet.sprite.json", data, size);
    std::vector<Engine::ContentProblem> problems;
    const auto sprite = Engine::Sprite::Load(sheet.string(), problems);
    if (!sprite) {
        PerchFuzz::Require(!problems.empty());
        return 0;
    }
    PerchFuzz::Require(sprite->frames().size() <= Engine::ContentLimits::kFramesPerSheet);
    for (const auto& [name, frame] : sprite->frames()) {
        const Engine::SpriteRect& r = frame.rect;
        PerchFuzz::Require(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0);
        PerchFuzz::Require(std::int64_t(r.x) + r.width <= sprite->width() && std::int64_t(r.y) + r.height <= sprite->height());
    }
    // A frame the sheet lacks: the hint that lists the names it has.
    std::vector<Engine::ContentProblem> missing;
    PerchFuzz::Require(!Engine::Sprite::View(sprite, "no such frame", 0, nullptr, missing) && !missing.empty());
    return 0;
}
