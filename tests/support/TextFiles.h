// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Perch::Testing {

/// The whole of a file's bytes, empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
    std::stringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

/// The lines of a text file, none when it cannot be read.
inline std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// Replaces the first occurrence of from in a file; a file without it fails the test that edits it (by throwing, so
/// that the test stops there, wherever the call is).
inline void ReplaceInFile(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string s = FileText(file);
    const size_t at = s.find(from);
    if (at == std::string::npos) throw std::runtime_error(file.string() + " has no " + from);
    s.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << s;
}

} // namespace Perch::Testing
