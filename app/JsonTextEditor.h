// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Perch {

/// Edits a content file's JSON text in place, value by value at JSON pointers, keeping the rest of the text (its
/// layout and the designer's alignment) as it was.
class JsonTextEditor {
public:
    /// Reads the file; nothing when it cannot be read.
    static std::optional<JsonTextEditor> Open(const std::filesystem::path& file);

    /// Replaces the value at pointer with text (already JSON); false when the pointer names no value.
    bool Replace(const std::string& pointer, const std::string& text);
    /// Inserts text right after the value at pointer (an element of an array: text is ", " and the new element).
    bool InsertAfter(const std::string& pointer, const std::string& text);
    /// The value at pointer as written, or nothing.
    std::optional<std::string> ValueText(const std::string& pointer) const;
    bool Save() const;

    const std::string& text() const { return text_; }

private:
    /// The byte range of the value at pointer: its first byte and one past its last.
    std::optional<std::pair<size_t, size_t>> Range(const std::string& pointer) const;

    std::filesystem::path file_;
    std::string text_;
};

} // namespace Perch
