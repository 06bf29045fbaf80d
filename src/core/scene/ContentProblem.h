// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A place in a content file: its path relative to the game directory and a JSON pointer inside it; once located
/// (LocateProblems), the line and column and the names of the objects the pointer passes through.
struct ProblemPlace {
    ProblemPlace() = default;
    ProblemPlace(std::string file, std::string pointer) : file(std::move(file)), pointer(std::move(pointer)) {}

    std::string file;
    std::string pointer;
    int line = 0;
    int column = 0;
    std::string objects;

    /// "scenes/Level1.json:12:9" ("run.input:4" without a column); the file alone before it is located.
    std::string Short() const;
};

/// One fault found in game content, its settings or a command's input: the file (a path relative to the game
/// directory, or a file named on the command line), the JSON pointer inside it (empty for the whole file) and a
/// plain message; once located (LocateProblems), the line and column and the names of the objects the pointer
/// passes through. A warning is content that loads but cannot work as meant.
///
/// Every loader and check reports with these, and they are printed one way (ToString, or ReportProblems for the
/// log). A check adds one as {file, pointer, message} (or {..., true} for a warning); `perch check` locates it.
struct ContentProblem : ProblemPlace {
    ContentProblem() = default;
    ContentProblem(std::string file, std::string pointer, std::string message, bool warning = false)
        : ProblemPlace(std::move(file), std::move(pointer)), message(std::move(message)), warning(warning) {}

    std::string message;
    bool warning = false;
    /// For a fault a template wrote, where it was placed: one chain per placement, the innermost entry first
    /// ("templates/Flock.json" placing the template, then the scene placing that).
    std::vector<std::vector<ProblemPlace>> placements;

    /// "scenes/Level1.json:12:9: Canvas/Dialog/Next (/objects/0/children/1/components/0/condition): expected an
    /// integer, got the string \"3\""; a warning's message starts with "warning: "; a template's fault ends with
    /// " (placed by scenes/Level1.json:14:5, ...)", a nested placement as "templates/Flock.json:3:7 in ...".
    std::string ToString() const;
};

/// A key as a JSON pointer token: "~" as "~0", "/" as "~1", for checks that build pointers from keys.
std::string EscapePointerToken(std::string_view key);

/// Merges problems from `from` on that say the same at the same place, keeping the first and every placement.
void MergeRepeatedProblems(std::vector<ContentProblem>& problems, size_t from = 0);

/// Logs each problem, as an error or a warning: the one way a run shows them.
void ReportProblems(const std::vector<ContentProblem>& problems);

} // namespace Engine
