// SPDX-License-Identifier: MIT
#pragma once

#include "platform/input/InputAction.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed input script: one action a line, "<frame> <action> ...", `#` starting a comment outside quotes.
/// Actions: click <path>, toggle <path>, call <path> <Component> <Operation> [arg], key escape, tap left|right,
/// pause, resume, quit, ads <mode> (how the simulated ad networks behave from then on). A path or argument
/// holding spaces is written in double quotes.
class InputScript {
public:
    /// Parses text; every malformed line adds one error "source:line: message" and is left out.
    static InputScript Parse(std::string_view text, std::string source = "input script");
    /// Reads and parses a file; an unreadable file is one error.
    static InputScript Load(const std::string& path);

    /// In frame order; actions of one frame keep their order in the script.
    const std::vector<InputAction>& actions() const { return actions_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    /// The file name or label used in messages.
    const std::string& source() const { return source_; }

private:
    void ParseLine(std::string_view line, int number);
    void Fail(int line, std::string_view message);

    std::string source_;
    std::vector<InputAction> actions_;
    std::vector<std::string> errors_;
};

} // namespace Engine
