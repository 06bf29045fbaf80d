// SPDX-License-Identifier: MIT
#include "JsonTextEditor.h"

#include "core/registry/Json.h"
#include "core/scene/ContentPlace.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace Perch {

namespace {

// One past the end of the JSON value starting at begin (a string, a number, a literal, an object or an array).
size_t ValueEnd(const std::string& text, size_t begin) {
    // Counts the brackets still open. A bracket or comma inside quotes does not count, so for
    // ["]", 1] the end is found after the last bracket, not after the quoted one.
    size_t depth = 0;
    bool inString = false;
    for (size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character too, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') {
                inString = false;
                if (depth == 0) return i + 1;
            }
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') {
            // A closing bracket at depth 0 belongs to the container around the value: in {"a":12}
            // the number ends at the brace, which stays out of the range.
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
            return i;
        }
    }
    return text.size();
}

} // namespace

std::optional<JsonTextEditor> JsonTextEditor::Open(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    JsonTextEditor e;
    e.file_ = file;
    e.text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return e;
}

std::optional<std::pair<size_t, size_t>> JsonTextEditor::Range(const std::string& pointer) const {
    // The place of a pointer that names nothing would be the deepest part found: an edit there would land elsewhere.
    const Engine::Json parsed = Engine::Json::parse(text_, nullptr, false);
    if (parsed.is_discarded() || !parsed.contains(Engine::Json::json_pointer(pointer))) return std::nullopt;
    const Engine::ContentPlace place = Engine::ContentPlace::Find(text_, pointer);
    if (place.line <= 0) return std::nullopt;
    size_t at = 0;
    for (int line = 1; line < place.line; ++line) {
        at = text_.find('\n', at);
        if (at == std::string::npos) return std::nullopt;
        ++at;
    }
    at += static_cast<size_t>(place.column - 1);
    if (at >= text_.size()) return std::nullopt;
    return std::make_pair(at, ValueEnd(text_, at));
}

bool JsonTextEditor::Replace(const std::string& pointer, const std::string& text) {
    // The range is worked out from the current text on each call, as an earlier edit may have
    // moved every later value.
    const auto range = Range(pointer);
    if (!range) return false;
    text_.replace(range->first, range->second - range->first, text);
    return true;
}

bool JsonTextEditor::InsertAfter(const std::string& pointer, const std::string& text) {
    const auto range = Range(pointer);
    if (!range) return false;
    // The second offset is one past the value, so the text goes in front of whatever followed it,
    // such as a comma or bracket.
    text_.insert(range->second, text);
    return true;
}

std::optional<std::string> JsonTextEditor::ValueText(const std::string& pointer) const {
    const auto range = Range(pointer);
    if (!range) return std::nullopt;
    return text_.substr(range->first, range->second - range->first);
}

bool JsonTextEditor::Save() const {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << text_;
    // Flushing first sends the buffered bytes out, so that a write that fails at this point also
    // gives false.
    return static_cast<bool>(out.flush());
}

} // namespace Perch
