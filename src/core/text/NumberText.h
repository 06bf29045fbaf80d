// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Engine {

/// Reads a whole floating-point number from text as std::from_chars does: decimal, optionally with a sign '-' and
/// an exponent, correctly rounded, no leading space or '+', nothing left over. Answers false otherwise. "inf" and
/// "nan" are read too: callers that want finite numbers check.
template <class F>
bool ParseFloatingPoint(std::string_view s, F& out) {
    static_assert(std::is_same_v<F, float> || std::is_same_v<F, double>);
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
#else
    // The browser build's standard library reads no floating point with from_chars; its C library's strtod and
    // strtof round correctly too, once the forms from_chars refuses are refused here.
    if (s.empty() || s[0] == '+' || s[0] == ' ' || (s[0] < '0' && s[0] != '-' && s[0] != '.') ||
        s.find_first_of("xX \t\n\r\f\v") != std::string_view::npos)
        return false;
    const std::string text(s);
    char* end = nullptr;
    if constexpr (std::is_same_v<F, float>) out = std::strtof(text.c_str(), &end);
    else out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
#endif
}

} // namespace Engine
