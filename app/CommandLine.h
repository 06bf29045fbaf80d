// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Perch {

/// The command line as a subcommand, its --options (with values) and the remaining words, in order.
struct CommandLine {
    std::string command;
    std::map<std::string, std::string> options;
    std::vector<std::string> words;

    /// Parses argv; flags listed in `switches` take no value. Answers an error message on failure.
    static std::optional<std::string> Parse(int argc, char** argv, const std::vector<std::string>& switches, CommandLine& out);
    bool Has(const std::string& name) const { return options.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
};

} // namespace Perch
