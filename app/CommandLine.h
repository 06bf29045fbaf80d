// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <map>
#include <string>
#include <vector>

namespace Perch {

/// One --option of a command: its name without dashes, the placeholder of its value (empty: a switch taking none)
/// and one line of help.
struct OptionSpec {
    std::string name;
    std::string value;
    std::string help;
};

/// One command of `perch`: its name, the words it takes (for the usage line), a summary, its options and a
/// paragraph of help after the options.
struct CommandSpec {
    std::string name;
    std::string words;
    std::string summary;
    std::vector<OptionSpec> options;
    std::string details;

    const OptionSpec* Option(const std::string& optionName) const;
    /// "usage: perch NAME [options] WORDS".
    std::string Usage() const;
    /// The usage line, the summary, every option with its help, and the details.
    std::string Help() const;
};

/// The command line as a command, its --options (with values) and the remaining words, in order.
struct CommandLine {
    std::string command;
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    /// -h or --help was given.
    bool help = false;
    /// --version was given.
    bool version = false;

    /// Parses argv against the commands; without a command word it is `fallback`. Unknown commands and options,
    /// a missing value or a value given to a switch answer false with a problem naming no file (with a
    /// did-you-mean where one is close).
    static bool Parse(int argc, const char* const* argv, const std::vector<CommandSpec>& commands,
                      const std::string& fallback, CommandLine& out, std::vector<Engine::ContentProblem>& problems);
    bool Has(const std::string& name) const { return options.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
};

/// Prints a command's problems on the error stream, each after "perch NAME: " (ProblemLines), and answers status:
/// the one way a command says what went wrong.
int CommandFailed(const std::string& command, const std::vector<Engine::ContentProblem>& problems, int status);
/// The same for one fault of the command itself, naming no file.
int CommandFailed(const std::string& command, std::string message, int status);

/// The command of that name in the table, or null.
const CommandSpec* FindCommand(const std::vector<CommandSpec>& commands, const std::string& name);

} // namespace Perch
