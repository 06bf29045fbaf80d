// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include "platform/input/InputAction.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed input script: one action a line, "<frame> <action> ...", `#` starting a comment outside quotes.
/// Actions: click <path>, toggle <path>, call <path> <Component> <Operation> [arg], key escape, tap left|right,
/// pause, resume, quit, ads <mode> (how the simulated ad networks behave from then on); and the raw input a recorded
/// session is made of: press <x> <y> and release <x> <y> (the pointer in screen pixels), keydown <key> and keyup
/// <key>, and dt <seconds> (the frame time step from that frame on, for a headless run's clock). A path or argument
/// holding spaces is written in double quotes.
class InputScript {
public:
    /// Parses text; every malformed line adds one problem (source, its line, the message) and is left out.
    static InputScript Parse(std::string_view text, std::string source = "input script");
    /// Reads and parses a file; an unreadable file is one error.
    static InputScript Load(const std::string& path);

    /// In frame order; actions of one frame keep their order in the script.
    const std::vector<InputAction>& actions() const { return actions_; }
    const std::vector<ContentProblem>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    /// The file name or label used in messages.
    const std::string& source() const { return source_; }

private:
    void ParseLine(std::string_view line, int number);
    void Fail(int line, std::string_view message);

    std::string source_;
    std::vector<InputAction> actions_;
    std::vector<ContentProblem> errors_;
};

} // namespace Engine
