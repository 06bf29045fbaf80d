// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

namespace Engine {

/// One fault found in game content: the file (a path relative to the game directory), the JSON pointer inside it
/// (empty for the whole file) and a plain message; once located (LocateProblems), the line and column and the
/// names of the objects the pointer passes through. A warning is content that loads but cannot work as meant.
struct ContentProblem {
    ContentProblem() = default;
    ContentProblem(std::string file, std::string pointer, std::string message, bool warning = false)
        : file(std::move(file)), pointer(std::move(pointer)), message(std::move(message)), warning(warning) {}

    std::string file;
    std::string pointer;
    std::string message;
    bool warning = false;
    int line = 0;
    int column = 0;
    std::string objects;

    /// "scenes/Level1.json:12:9: Canvas/Dialog/Next (/objects/0/children/1/components/0/condition): expected an
    /// integer, got the string \"3\""; a warning's message starts with "warning: ".
    std::string ToString() const {
        std::string place = file;
        if (line > 0) place += ":" + std::to_string(line) + ":" + std::to_string(column);
        const std::string text = warning ? "warning: " + message : message;
        if (pointer.empty()) return place + ": " + text;
        if (objects.empty()) return place + ": " + pointer + ": " + text;
        return place + ": " + objects + " (" + pointer + "): " + text;
    }
};

} // namespace Engine
