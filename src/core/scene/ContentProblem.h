// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// One fault found in game content: the file (a path relative to the game directory), the JSON pointer inside it
/// (empty for the whole file) and a plain message.
struct ContentProblem {
    std::string file;
    std::string pointer;
    std::string message;

    /// "scenes/Level1.json: /objects/0/components/1/condition: expected an integer, got a string".
    std::string ToString() const { return pointer.empty() ? file + ": " + message : file + ": " + pointer + ": " + message; }
};

} // namespace Engine
