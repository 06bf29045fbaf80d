// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Where a JSON pointer lands in a content file's text, for messages a designer can follow in an editor.
struct ContentPlace {
    /// 1-based line and column (in bytes) of the value the pointer names, or of the deepest part of it found;
    /// 0 when the text could not be followed.
    int line = 0;
    int column = 0;
    /// The names of the objects the pointer passes through ("Canvas/Dialog/Next"); empty outside objects.
    std::string objects;

    /// Follows pointer ("/objects/2/children/3/components/0/target") through text. An object without a name that
    /// places a template goes by templateName(its template path) when given, else by that path.
    static ContentPlace Find(std::string_view text, std::string_view pointer,
                             const std::function<std::string(const std::string&)>& templateName = {});
};

} // namespace Engine
