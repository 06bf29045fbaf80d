// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "core/registry/ValueType.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace Perch {

namespace {

// Turns argv into a command, its options and its words, checked against a table of command specs,
// and formats the specs as usage and help text. Parse settles the command first, because options
// are looked up in that command's spec. A failure becomes a problem with only its message filled
// in, which CommandFailed prints to stderr before handing back the status it was given.
// FindCommand and Option answer pointers into the specs they search, so these hold only while the
// table stays unchanged.
std::string Suggest(const std::string& name, const std::vector<std::string>& candidates, const std::string& prefix) {
    const std::string closest = Engine::ClosestName(name, candidates);
    return closest.empty() ? std::string() : fmt::format(", did you mean {}{}?", prefix, closest);
}

} // namespace

const OptionSpec* CommandSpec::Option(const std::string& optionName) const {
    for (const auto& o : options)
        if (o.name == optionName) return &o;
    return nullptr;
}

std::string CommandSpec::Usage() const {
    std::string line = "usage: perch " + name;
    if (!options.empty()) line += " [options]";
    if (!words.empty()) line += " " + words;
    return line;
}

std::string CommandSpec::Help() const {
    std::string text = Usage() + "\n\n" + summary + "\n";
    // The help row is not in options, so the column starts at its width of 10. With "--game DIR"
    // (10) and "--scene N|NAME" (14) it ends at 14.
    size_t width = std::string("-h, --help").size();
    auto label = [](const OptionSpec& o) { return "--" + o.name + (o.value.empty() ? "" : " " + o.value); };
    for (const auto& o : options) width = std::max(width, label(o).size());
    text += "\noptions:\n";
    for (const auto& o : options) text += fmt::format("  {:<{}}  {}\n", label(o), width, o.help);
    text += fmt::format("  {:<{}}  {}\n", "-h, --help", width, "show this help and exit");
    if (!details.empty()) text += "\n" + details;
    return text;
}

const CommandSpec* FindCommand(const std::vector<CommandSpec>& commands, const std::string& name) {
    for (const auto& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

bool CommandLine::Parse(int argc, const char* const* argv, const std::vector<CommandSpec>& commands,
                        const std::string& fallback, CommandLine& out, std::vector<Engine::ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({"", "", std::move(message)});
        return false;
    };
    int i = 1;
    // Only the command is reset: options, words and flags add to what out already holds, so
    // callers pass a fresh one.
    out.command = fallback;
    if (i < argc && argv[i][0] != '-') out.command = argv[i++];
    // The command is checked before any option, so an unknown command fails even when --help
    // follows it.
    const CommandSpec* known = FindCommand(commands, out.command);
    if (!known) {
        std::vector<std::string> names;
        for (const auto& c : commands) names.push_back(c.name);
        return fail(fmt::format("unknown command \"{}\"{}", out.command, Suggest(out.command, names, "")));
    }
    bool optionsEnded = false;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        // A negative number is a word: `perch prefs set K int -5`.
        const bool negativeNumber = a.size() > 1 && a[0] == '-' && (std::isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.');
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-' || negativeNumber) {
            out.words.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "-h" || a == "--help") {
            out.help = true;
            continue;
        }
        if (a == "--version") {
            out.version = true;
            continue;
        }
        // One dash works like two: "-level=3" and "--level=3" both give the name level and the
        // value 3.
        std::string name = a.substr(a.rfind("--", 0) == 0 ? 2 : 1);
        std::optional<std::string> value;
        // The split is at the first '=', so a value may contain more of them, and "--data=" gives
        // an empty value rather than a missing one.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* option = known->Option(name);
        if (!option) {
            // These two are handled above and are in no spec's list as far as the parser knows, so
            // they are added for the suggestion.
            std::vector<std::string> names{"help", "version"};
            for (const auto& o : known->options) names.push_back(o.name);
            return fail(fmt::format("unknown option {}{}", a.substr(0, a.find('=')), Suggest(name, names, "--")));
        }
        if (option->value.empty()) {
            if (value) return fail(fmt::format("option --{} takes no value", name));
            out.options[name] = "1";
            continue;
        }
        if (!value) {
            if (i + 1 >= argc) return fail(fmt::format("option --{} needs a value ({})", name, option->value));
            // The next argument is taken whatever it looks like, so "--level --trace" makes
            // "--trace" the level's value.
            value = argv[++i];
        }
        // A repeated option overwrites the earlier value, so the last one counts.
        out.options[name] = *value;
    }
    return true;
}

int CommandFailed(const std::string& command, const std::vector<Engine::ContentProblem>& problems, int status) {
    std::fputs(Engine::ProblemLines(problems, "perch " + command + ": ").c_str(), stderr);
    return status;
}

int CommandFailed(const std::string& command, std::string message, int status) {
    return CommandFailed(command, {{"", "", std::move(message)}}, status);
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

} // namespace Perch
