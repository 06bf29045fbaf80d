// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace Engine {

/// A line or block of text drawn inside the element's rectangle.
class Text : public Graphic {
public:
    /// Default empty.
    const std::string& text() const { return text_; }
    /// A text longer than the text limit (ContentLimits::kTextBytes) is cut there, on a character's start, and
    /// said once.
    void SetText(std::string s);
    /// In pixels, default 14.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    /// Default UpperLeft.
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }

    static void Describe(TypeBuilder<Text>& t);

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool cut_ = false;
};

} // namespace Engine
