// SPDX-License-Identifier: MIT
#include "core/scene/ContentProblem.h"

#include "core/log/Log.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Engine {

// Turns content faults into the text a designer reads, and tidies lists of them before they are
// shown. ToString builds on Short for the fault's own place and for its placements, and both
// ProblemLines and ReportProblems print through it. The functions that take from change the list
// in place and leave the entries before that index alone.
std::string ProblemPlace::Short() const {
    if (line <= 0) return file;
    // A line-based file (an input script) has no column.
    return file + ":" + std::to_string(line) + (column > 0 ? ":" + std::to_string(column) : std::string());
}

std::string ContentProblem::ToString() const {
    const std::string place = Short();
    const std::string text = warning ? "warning: " + message : message;
    std::string out;
    if (place.empty() && pointer.empty()) out = text;
    else if (pointer.empty()) out = place + ": " + text;
    else if (objects.empty()) out = place + ": " + pointer + ": " + text;
    else out = place + ": " + objects + " (" + pointer + "): " + text;
    for (size_t i = 0; i < placements.size(); ++i) {
        out += i == 0 ? " (placed by " : ", ";
        for (size_t s = 0; s < placements[i].size(); ++s) out += (s == 0 ? "" : " in ") + placements[i][s].Short();
    }
    if (!placements.empty()) out += ")";
    return out;
}

// Escapes in a single pass over the characters, so the "~" written for a "/" is not escaped again:
// "a/b~c" becomes "a~1b~0c".
std::string EscapePointerToken(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

void MergeRepeatedProblems(std::vector<ContentProblem>& problems, size_t from) {
    using Key = std::tuple<std::string, std::string, std::string, bool>;
    // The key leaves placements out, so a fault met through two scenes falls together; the value
    // is its index in kept. For faults A, B, A the third finds index 0 and hands over its
    // placements.
    std::map<Key, size_t> first;
    std::vector<ContentProblem> kept;
    for (size_t i = from; i < problems.size(); ++i) {
        ContentProblem& p = problems[i];
        auto [it, added] = first.try_emplace(Key{p.file, p.pointer, p.message, p.warning}, kept.size());
        if (added) {
            kept.push_back(std::move(p));
            continue;
        }
        auto& into = kept[it->second].placements;
        for (auto& chain : p.placements) {
            // Chains are equal by file and pointer alone; line and column follow from those two
            // once located.
            bool known = false;
            for (const auto& c : into)
                if (c.size() == chain.size() && std::equal(c.begin(), c.end(), chain.begin(), [](const auto& a, const auto& b) {
                        return a.file == b.file && a.pointer == b.pointer;
                    }))
                    known = true;
            if (!known) into.push_back(std::move(chain));
        }
    }
    // from must not lie past the end, or resize would add empty problems instead of cutting the
    // old ones off.
    problems.resize(from);
    for (auto& p : kept) problems.push_back(std::move(p));
}

void PrefixMessages(std::vector<ContentProblem>& problems, size_t from, std::string_view prefix) {
    for (size_t i = from; i < problems.size(); ++i) problems[i].message.insert(0, prefix);
}

std::string ProblemLines(const std::vector<ContentProblem>& problems, std::string_view prefix) {
    std::string out;
    for (const ContentProblem& p : problems) out += std::string(prefix) + p.ToString() + "\n";
    return out;
}

void ReportProblems(const std::vector<ContentProblem>& problems, std::string_view prefix) {
    for (const ContentProblem& p : problems) Log::Error(std::string(prefix) + p.ToString());
}

} // namespace Engine
