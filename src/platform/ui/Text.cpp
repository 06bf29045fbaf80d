// SPDX-License-Identifier: MIT
#include "platform/ui/Text.h"

#include "core/log/Log.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/ContentLimits.h"

#include <fmt/format.h>

namespace Engine {

// Keeps the string, font size and alignment of a text element and describes them to the type
// registry. Two paths guard the text limit: SetText shortens a string that arrives at run time,
// while the check in Describe reports an oversized stored value and leaves it as it is. The
// registered SetText operation forwards to the method, so it is cut in the same way.
void Text::SetText(std::string s) {
    const std::size_t limit = ContentLimits::kTextBytes;
    if (s.size() > limit) {
        // The flag is never reset, so later cuts on this component stay silent.
        if (!cut_)
            Log::Errorf("{}: a text of {} bytes is cut to the text limit of {} bytes", gameObject().Path(), s.size(), limit);
        cut_ = true;
        std::size_t keep = limit;
        while (keep > 0 && (static_cast<unsigned char>(s[keep]) & 0xC0) == 0x80) --keep;
        s.resize(keep);
    }
    text_ = std::move(s);
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text_).Doc("The text shown; \\n breaks a line");
    t.Field("fontSize", &Text::fontSize_).Doc("The letters' height in pixels");
    t.Field("alignment", &Text::alignment_).Doc("Where the text sits in its rectangle: UpperLeft ... LowerRight, MiddleCenter");
    t.Operation("SetText", +[](Text& self, std::string s) { self.SetText(std::move(s)); }).Doc("Shows another text");
    t.Property<&Text::fontSize, &Text::SetFontSize>("FontSize").Doc("The letters' height in pixels");
    t.Property<&Text::alignment, &Text::SetAlignment>("Alignment").Doc("Where the text sits in its rectangle");
    t.CheckLoad([](const Text& text, std::vector<ContentProblem>& faults) {
        if (text.text_.size() > ContentLimits::kTextBytes)
            faults.push_back({"", "/text", fmt::format("a text of {} bytes; the text limit is {} bytes", text.text_.size(),
                                                       ContentLimits::kTextBytes)});
        if (text.fontSize_ > ContentLimits::kFontPixels)
            faults.push_back({"", "/fontSize", fmt::format("a font size of {} pixels; the font size limit is {} pixels",
                                                           text.fontSize_, ContentLimits::kFontPixels)});
    });
}

} // namespace Engine
