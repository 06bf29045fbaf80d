// SPDX-License-Identifier: MIT
#include "platform/input/InputScript.h"

#include "core/text/NumberText.h"
#include "core/scene/ContentFile.h"
#include "platform/sdk/AdSimulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// Turns the text of an input script into a list of actions sorted by frame, plus a list of
// problems for lines that do not parse. Load reads a file and hands it to Parse, which cuts the
// text into lines; ParseLine splits each into tokens like this one, checks the frame number, then
// picks a branch by the verb. An action is stored only at the end of ParseLine, so a line that
// fails on the way leaves a problem and no action. A token keeps its place in the line, so that a
// path with spaces can be cut out whole.
struct Token {
    std::string text;
    bool quoted = false;
    size_t begin = 0;
    size_t end = 0;
};

// The carriage return counts as space because lines are cut at the newline alone, so files with
// Windows line endings parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words and double-quoted strings; a `#` starting a word ends the line. False for a quote that
// does not end on the line.
bool Tokenize(std::string_view line, std::vector<Token>& out) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') break;
        Token t;
        t.begin = i;
        if (line[i] == '"') {
            // There is no escape character: the next double quote ends the string, so a string
            // cannot contain one.
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            t.text = std::string(line.substr(i + 1, close - i - 1));
            t.quoted = true;
            // Continues right after the closing quote, without asking for a space: "a"b gives two
            // tokens.
            i = close + 1;
        } else {
            while (i < line.size() && !IsSpace(line[i])) ++i;
            t.text = std::string(line.substr(t.begin, i - t.begin));
        }
        // For a quoted token begin and end take in the quotes, while text leaves them out.
        t.end = i;
        out.push_back(std::move(t));
    }
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The whole text must be the number: "12" passes, while "12x", "1.5", "+3" and an empty string
// fail, as does a value too large for 64 bits.
bool ParseInt(std::string_view s, int64_t& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A finite number written in full ("1e3" and "0.25" but not "inf" or "nan").
template <class F>
bool ParseNumber(std::string_view s, F& out) {
    return ParseFloatingPoint(s, out) && std::isfinite(out);
}

// A number, true/false, or else the word as a string; a quoted token is always a string.
Json ParseArgument(const Token& t) {
    // Quoting is how a script passes "5" or "true" as text and not as a number or a boolean.
    if (t.quoted) return t.text;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    int64_t i = 0;
    // Integers are tried before floating point, so 3 stays an integer; one too large for 64 bits
    // goes on to the next attempt.
    if (ParseInt(t.text, i)) return i;
    if (double d = 0; ParseFloatingPoint(t.text, d)) return d;
    return t.text;
}

// Compares names without regard to case and never matches KeyCode::None. On failure out keeps its
// value.
bool ParseKey(std::string_view name, KeyCode& out) {
    const std::string wanted = Lower(std::string(name));
    for (const auto& [n, k] : EnumNames<KeyCode>::entries)
        if (k != KeyCode::None && Lower(std::string(n)) == wanted) {
            out = k;
            return true;
        }
    return false;
}
} // namespace

InputScript InputScript::Parse(std::string_view text, std::string source) {
    InputScript script;
    script.source_ = std::move(source);
    int number = 0;
    size_t start = 0;
    // The <= lets the last line through when no newline ends it, and start then moves past the
    // size to stop the loop. For "a\nb", of size 3, start runs 0, 2, 4. Text that ends in a
    // newline yields one more empty line, which adds nothing.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Blank and comment lines are counted too, so the numbers in messages match the file.
        script.ParseLine(text.substr(start, end - start), ++number);
        start = end + 1;
    }
    // Lines may come in any frame order. The sort has to be stable, or a press and a release in
    // the same frame could change places.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const InputAction& a, const InputAction& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    InputScript script;
    // This script serves only the failure path, where it carries the read problem; on success
    // Parse builds its own.
    const std::optional<std::string> text = ContentFile::ReadNamed(path, ContentFile::kMaxScriptBytes, script.errors_);
    if (!text) {
        script.source_ = path;
        PrefixMessages(script.errors_, 0, "cannot read the input script: ");
        return script;
    }
    return Parse(*text, path);
}

// Takes the label from source_, which is why Parse sets it before the first line. Returning void
// lets ParseLine report and leave in one statement.
void InputScript::Fail(int line, std::string_view message) {
    ContentProblem& p = errors_.emplace_back(source_, "", std::string(message));
    p.line = line;
}

void InputScript::ParseLine(std::string_view line, int number) {
    std::vector<Token> tokens;
    if (!Tokenize(line, tokens)) return Fail(number, "unterminated quote");
    if (tokens.empty()) return;

    InputAction a;
    a.line = number;
    int64_t frame = 0;
    // The upper bound keeps the frame well inside a 32-bit int, so the cast below loses nothing.
    if (tokens[0].quoted || !ParseInt(tokens[0].text, frame) || frame < 1 || frame > 1'000'000'000)
        return Fail(number, fmt::format("expected a frame number of 1 or more, got \"{}\"", tokens[0].text));
    a.frame = static_cast<int>(frame);
    if (tokens.size() < 2) return Fail(number, "expected an action after the frame number");

    const std::string verb = tokens[1].text;
    // Operands start at tokens[2]: "5 call Menu/Play Button Press" has five tokens and so three
    // operands, the path, the component and the operation.
    const size_t operands = tokens.size() - 2;
    // Reports a wrong count itself, so callers just return when it answers false.
    auto expectOperands = [&](size_t n, std::string_view usage) {
        if (operands == n) return true;
        Fail(number, fmt::format("expected \"{}\"", usage));
        return false;
    };

    if (verb == "click" || verb == "toggle") {
        a.kind = verb == "click" ? InputActionKind::Click : InputActionKind::Toggle;
        if (operands == 0) return Fail(number, fmt::format("expected \"{} <object path>\"", verb));
        // Several words are joined into one path only if none is quoted. For "3 click Main
        // Menu/Play # start" the path is "Main Menu/Play": it is cut from the line with its inner
        // spaces as written, and stops at the last token, before the comment.
        const bool anyQuoted = std::any_of(tokens.begin() + 2, tokens.end(), [](const Token& t) { return t.quoted; });
        if (operands > 1 && anyQuoted) return Fail(number, fmt::format("expected one object path after \"{}\"", verb));
        // An unquoted path may hold spaces: it runs to the end of the line.
        a.path = operands == 1 ? tokens[2].text : std::string(line.substr(tokens[2].begin, tokens.back().end - tokens[2].begin));
    } else if (verb == "call") {
        a.kind = InputActionKind::Call;
        // Other operands follow the path here, so it cannot run to the end of the line; a path
        // with spaces has to be quoted.
        if (operands < 3 || operands > 4) return Fail(number, "expected \"call <object path> <Component> <Operation> [argument]\"");
        a.path = tokens[2].text;
        a.component = tokens[3].text;
        a.operation = tokens[4].text;
        if (operands == 4) {
            // Without a fourth operand the optional stays empty, which tells no argument from an
            // empty string written as "".
            a.argument = ParseArgument(tokens[5]);
            a.argumentText = tokens[5].text;
        }
    } else if (verb == "key") {
        a.kind = InputActionKind::Key;
        if (!expectOperands(1, "key escape")) return;
        if (!ParseKey(tokens[2].text, a.key)) return Fail(number, fmt::format("unknown key \"{}\"", tokens[2].text));
    } else if (verb == "tap") {
        a.kind = InputActionKind::Tap;
        if (!expectOperands(1, "tap left|right")) return;
        // Unlike key names, the sides must be written in lower case.
        if (tokens[2].text == "left") a.side = TapSide::Left;
        else if (tokens[2].text == "right") a.side = TapSide::Right;
        else return Fail(number, fmt::format("expected \"tap left|right\", got side \"{}\"", tokens[2].text));
    } else if (verb == "keydown" || verb == "keyup") {
        a.kind = verb == "keydown" ? InputActionKind::KeyDown : InputActionKind::KeyUp;
        if (!expectOperands(1, verb + " <key>")) return;
        if (!ParseKey(tokens[2].text, a.key)) return Fail(number, fmt::format("unknown key \"{}\"", tokens[2].text));
    } else if (verb == "press" || verb == "release") {
        a.kind = verb == "press" ? InputActionKind::Press : InputActionKind::Release;
        if (!expectOperands(2, verb + " <x> <y>")) return;
        // Read as floats, as they were written, so a recorded place comes back to the bit.
        if (!ParseNumber(tokens[2].text, a.point.x) || !ParseNumber(tokens[3].text, a.point.y))
            return Fail(number, fmt::format("expected \"{} <x> <y>\" in screen pixels", verb));
    } else if (verb == "dt") {
        a.kind = InputActionKind::Dt;
        if (!expectOperands(1, "dt <seconds>")) return;
        // Beyond a second a frame would run the fixed steps' cap and no longer be what was recorded.
        if (!ParseNumber(tokens[2].text, a.dt) || !(a.dt > 0) || a.dt > 1)
            return Fail(number, fmt::format("expected a frame time step in seconds above 0 and up to 1, got \"{}\"", tokens[2].text));
    } else if (verb == "pause" || verb == "resume" || verb == "quit") {
        a.kind = verb == "pause" ? InputActionKind::Pause : verb == "resume" ? InputActionKind::Resume : InputActionKind::Quit;
        if (!expectOperands(0, verb)) return;
    } else if (verb == "ads") {
        a.kind = InputActionKind::Ads;
        if (!expectOperands(1, "ads fill|nofill|error|slow|watch|skip|close")) return;
        // A throwaway simulation tries the mode, so an unknown word is reported with its line
        // while parsing; the action keeps just the text.
        AdSimulation check;
        if (!check.Apply(tokens[2].text))
            return Fail(number, fmt::format("expected \"ads fill|nofill|error|slow|watch|skip|close\", got \"{}\"",
                                            tokens[2].text));
        a.argumentText = tokens[2].text;
    } else {
        return Fail(number, fmt::format("unknown action \"{}\" (click, toggle, call, key, tap, pause, resume, quit, ads, "
                                        "press, release, keydown, keyup, dt)", verb));
    }
    // Reached only when every check of the chosen branch has passed.
    actions_.push_back(std::move(a));
}

} // namespace Engine
