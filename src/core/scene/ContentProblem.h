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
/// Every loader, check, decoder, file read or write and command-line reader reports with these, and they are printed
/// one way (ToString, or ReportProblems for the log). A call that can fail answers its result (an optional, a null
/// pointer or false) and adds what went wrong to a `std::vector<ContentProblem>&`, its last parameter before any
/// defaulted ones; the problem names the file as the caller named it (a command-line fault names none). A check adds
/// one as {file, pointer, message} (or {..., true} for a warning); `perch check` locates it.
struct ContentProblem : ProblemPlace {
    ContentProblem() = default;
    ContentProblem(std::string file, std::string pointer, std::string message, bool warning = false)
        : ProblemPlace(std::move(file), std::move(pointer)), message(std::move(message)), warning(warning) {}

    std::string message;
    bool warning = false;
    /// For a fault a template wrote, where it was placed: one chain per placement, the innermost entry first
    /// ("templates/Flock.json" placing the template, then the scene placing that).
    std::vector<std::vector<ProblemPlace>> placements;

    /// Without a file (a command-line fault) the message alone; otherwise "scenes/Level1.json:12:9:
    /// Canvas/Dialog/Next (/objects/0/children/1/components/0/condition): expected an integer, got the string
    /// \"3\""; a warning's message starts with "warning: "; a template's fault ends with " (placed by
    /// scenes/Level1.json:14:5, ...)", a nested placement as "templates/Flock.json:3:7 in ...".
    std::string ToString() const;
};

/// A key as a JSON pointer token: "~" as "~0", "/" as "~1", for checks that build pointers from keys.
std::string EscapePointerToken(std::string_view key);

/// Merges problems from `from` on that say the same at the same place, keeping the first and every placement.
void MergeRepeatedProblems(std::vector<ContentProblem>& problems, size_t from = 0);

/// Puts what was being done before the message of each problem from `from` on ("cannot read the input script: "),
/// for a caller that reports a lower call's problems as its own.
void PrefixMessages(std::vector<ContentProblem>& problems, size_t from, std::string_view prefix);

/// Each problem as prefix + ToString() on a line of its own: what a command prints on its error stream (prefix
/// "perch rate: ", or none for `perch check`).
std::string ProblemLines(const std::vector<ContentProblem>& problems, std::string_view prefix = {});

/// Logs each problem after prefix (a run's "perch: cannot write the screenshot "), as an error or a warning: the
/// one way a run shows them.
void ReportProblems(const std::vector<ContentProblem>& problems, std::string_view prefix = {});

} // namespace Engine
