// SPDX-License-Identifier: MIT
#include "core/CompositeFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Engine {

namespace {
// Fills numbered placeholders from a list whose length is known only at run time, so bad formats
// surface as exceptions here: "{0}/{1}" with 3 and 5 gives "3/5", but with 3 alone it comes back
// unchanged.
template <class V>
std::string Fill(std::string_view format, std::initializer_list<V> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const V& a : args) store.push_back(a);
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}
} // namespace

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<int> args) { return Fill(format, args); }

std::string CompositeFormat::Apply(std::string_view format, std::initializer_list<std::string_view> args) {
    return Fill(format, args);
}

} // namespace Engine
