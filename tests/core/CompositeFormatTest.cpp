// SPDX-License-Identifier: MIT
#include "core/text/CompositeFormat.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Formats templates with the arguments 7 and 12, then checks the length of very long results. A
// placeholder that cannot be filled stays in the text as written, while a result that grows too
// long is cut at kMaxLength.
TEST(CompositeFormatTest, FillsPlaceholdersWithinTheCapsAndLeavesTheRestAsWritten) {
    struct Case {
        std::string format;
        std::string result;
    };
    const Case cases[] = {
        {"Level {0}", "Level 7"},
        {"{0:>3}|{1:03}", "  7|012"},
        {"{{{0}}}", "{7}"},
        {"{0:>1000}", std::string(999, ' ') + "7"},
        {"Level {0:>2000000000}", "Level {0:>2000000000}"},
        {"{0:>1001}", "{0:>1001}"},
        {"{0:9>99999}", "{0:9>99999}"},
        {"{0:{1}}", "{0:{1}}"}, // a width taken from an argument could be anything
        {"{0:.100000}", "{0:.100000}"},
        {"{5}", "{5}"},
        {"{0", "{0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompositeFormat::Apply(c.format, {7, 12}), c.result) << c.format;
}

TEST(CompositeFormatTest, TheFormattedTextIsCut) {
    std::string many;
    // Each width of 900 is allowed by itself, so it takes a limit on the total to stop 100 of them
    // from reaching 90,000 characters.
    for (int i = 0; i < 100; ++i) many += "{0:>900}";
    EXPECT_EQ(CompositeFormat::Apply(many, {1}).size(), CompositeFormat::kMaxLength);
    EXPECT_EQ(CompositeFormat::Apply(std::string(100000, 'x'), {1}).size(), CompositeFormat::kMaxLength);
    EXPECT_EQ(CompositeFormat::Apply("{0}", {std::string_view("long text")}), "long text");
}

} // namespace
} // namespace Engine
