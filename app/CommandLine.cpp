// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <algorithm>

namespace Perch {

std::optional<std::string> CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& switches,
                                              CommandLine& out) {
    int i = 1;
    if (i < argc && argv[i][0] != '-') out.command = argv[i++];
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            const auto eq = name.find('=');
            if (eq != std::string::npos) {
                out.options[name.substr(0, eq)] = name.substr(eq + 1);
                continue;
            }
            if (std::find(switches.begin(), switches.end(), name) != switches.end()) {
                out.options[name] = "1";
                continue;
            }
            if (i + 1 >= argc) return "option --" + name + " needs a value";
            out.options[name] = argv[++i];
        } else {
            out.words.push_back(a);
        }
    }
    return std::nullopt;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

} // namespace Perch
