// SPDX-License-Identifier: MIT
#include "animation/MovingPath.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Animations {

namespace {

/// A signed decimal 32-bit integer with white space allowed around it; nothing when the text is anything else.
std::optional<int32_t> ParseInt32(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    // Empty or all-blank text stops here; the trimming below needs at least one character that is
    // not a space.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped by hand. Without
    // the check that follows, "+-5" would then parse as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "3a" stops before the "a" and is refused, as is a number
    // too large for 32 bits.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void MovingPath::Start() {
    // Runs before the target check, so positions() is filled even when there is nothing to move.
    GetPathFromChildren();
    Engine::SceneObject* moved = target.Get();
    if (!moved) return;
    tween = Engine::Tweens::PathTo(moved->transform(), positions_, completeTime)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, yoyo ? Engine::LoopType::Yoyo : Engine::LoopType::Restart);
}

void MovingPath::GetPathFromChildren() {
    for (const auto& child : gameObject().children())
        if (child->name().starts_with("MP")) points.emplace_back(&child->transform());
    for (const auto& point : points) {
        Engine::Transform* t = point.Get();
        if (!t) continue;
        // Cutting two characters is within bounds because points receives only names that start
        // with "MP". A bare "MP" leaves empty text, which does not parse.
        const std::optional<int32_t> number = ParseInt32(std::string_view(t->gameObject().name()).substr(2));
        // Numbers place each corner among those placed before it, so they count from 1 in child order.
        if (!number || *number < 1 || static_cast<size_t>(*number - 1) > positions_.size()) {
            Engine::Log::Error("Invalid MP-Point name format");
            continue;
        }
        // Inserting shifts later corners up: children MP1, MP2, MP1 end with the second MP1 first.
        // Children MP1, MP3, MP2 lose MP3, since its index 2 exceeds the one corner placed by
        // then.
        positions_.insert(positions_.begin() + (*number - 1), t->position());
    }
}

void MovingPath::Describe(Engine::TypeBuilder<MovingPath>& t) {
    t.Field("completeTime", &MovingPath::completeTime).Doc("Seconds one pass along the path takes, default 5");
    t.Field("yoyo", &MovingPath::yoyo).Doc("At the end of a pass, go back along the path instead of jumping to its start; default false");
    t.Field("target", &MovingPath::target).Doc("The transform moved along the path");
}

} // namespace Animations
