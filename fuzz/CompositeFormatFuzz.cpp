// SPDX-License-Identifier: MIT
// Formats written in content ("Level {0}", "{0}/{1}"): any format, with int and string arguments, fills or comes
// back as written, never longer than the longest text a format answers, and its width check never crashes.
#include "FuzzSupport.h"

#include "core/text/CompositeFormat.h"

#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The format, then after a NUL a string argument.
    const std::size_t cut = input.find('\0');
    const std::string_view format = input.substr(0, cut);
    const std::string_view word = cut == std::string_view::npos ? std::string_view("Level1") : input.substr(cut + 1);
    const std::size_t longest = Engine::CompositeFormat::kMaxLength;
    PerchFuzz::Require(Engine::CompositeFormat::Apply(format, {7, -3, 2147483647}).size() <= longest);
    PerchFuzz::Require(Engine::CompositeFormat::Apply(format, {word, format}).size() <= longest);
    if (const auto filled = Engine::CompositeFormat::TryApply(format, {1})) PerchFuzz::Require(filled->size() <= longest);
    // A format the check refuses says why, once.
    std::vector<Engine::ContentProblem> faults;
    PerchFuzz::Require(Engine::CompositeFormat::CheckWidths(format, "/format", faults) == faults.empty());
    PerchFuzz::Require(faults.size() <= 1);
    return 0;
}
