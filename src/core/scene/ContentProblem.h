// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// One fault found in game content: the file (a path relative to the game directory), the JSON pointer inside it
/// (empty for the whole file) and a plain message. A warning is content that loads but cannot work as meant.
struct ContentProblem {
    std::string file;
    std::string pointer;
    std::string message;
    bool warning = false;

    /// "scenes/Level1.json: /objects/0/components/1/condition: expected an integer, got a string"; a warning's
    /// message starts with "warning: ".
    std::string ToString() const {
        const std::string text = warning ? "warning: " + message : message;
        return pointer.empty() ? file + ": " + text : file + ": " + pointer + ": " + text;
    }
};

} // namespace Engine
