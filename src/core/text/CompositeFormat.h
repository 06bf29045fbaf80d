// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentLimits.h"
#include "core/scene/ContentProblem.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Fills numbered placeholders ({0}, {1}, with an optional ":format" in fmt's syntax; {{ and }} for braces) that
/// scene data writes in texts and keys.
class CompositeFormat {
public:
    /// The largest width or precision a placeholder may ask for; a format asking more counts as malformed.
    static constexpr int kMaxWidth = ContentLimits::kFormatWidth;
    /// The longest text Apply answers; longer results are cut there.
    static constexpr std::size_t kMaxLength = 4096;

    /// The format with each {n} replaced by the n-th integer. A malformed format, or one naming a missing
    /// argument, answers the format unchanged, so bad content shows up on screen instead of stopping play.
    static std::string Apply(std::string_view format, std::initializer_list<int> args);
    /// The same with string arguments.
    static std::string Apply(std::string_view format, std::initializer_list<std::string_view> args);
    /// The format filled, or nothing when it is malformed or names a missing argument.
    static std::optional<std::string> TryApply(std::string_view format, std::initializer_list<int> args);
    /// Whether a format from content keeps its widths within the limit; false, with a problem at pointer (of the
    /// field holding it), when it asks too much ("asks for a width of 2000000000; the format width limit is 1000").
    static bool CheckWidths(std::string_view format, const std::string& pointer, std::vector<ContentProblem>& faults);
};

} // namespace Engine
