// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// Fills numbered placeholders ({0}, {1}, with an optional ":format" in fmt's syntax; {{ and }} for braces) that
/// scene data writes in texts and keys.
class CompositeFormat {
public:
    /// The largest width or precision a placeholder may ask for; a format asking more counts as malformed.
    static constexpr int kMaxWidth = 1000;
    /// The longest text Apply answers; longer results are cut there.
    static constexpr std::size_t kMaxLength = 4096;

    /// The format with each {n} replaced by the n-th integer. A malformed format, or one naming a missing
    /// argument, answers the format unchanged, so bad content shows up on screen instead of stopping play.
    static std::string Apply(std::string_view format, std::initializer_list<int> args);
    /// The same with string arguments.
    static std::string Apply(std::string_view format, std::initializer_list<std::string_view> args);
};

} // namespace Engine
