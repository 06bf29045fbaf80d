// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/input/InputScript.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Feeds script text to InputScript and checks the two lists it yields, the actions and the errors.
// A well-formed line becomes an action that carries its frame, its source line and the operands of
// its kind, and the actions are ordered by frame. A malformed line becomes an error with file and
// line number while the other lines are still read, so a caller has to ask ok() or errors() before
// relying on the script. Loading from disk reports an unreadable file through the same error list.
TEST(InputScriptTest, ParsesEveryActionSkippingCommentsAndBlankLines) {
    const InputScript s = InputScript::Parse(R"(# a level run
2 click UI/Play
3 toggle "UI/Sound Toggle"   # quoted: the name has a space

4 call Managers Score Add 5
4 call Managers Label SetText "two words"
5 call Managers Flag SetEnabled false
6 key escape
7 tap left
7 tap right
8 pause
9 resume
10 quit
1 click UI/Play Again
)");
    ASSERT_TRUE(s.ok()) << s.errors().front().ToString();
    const auto& a = s.actions();
    // A fatal check, because the lines below index up to a[11].
    ASSERT_EQ(a.size(), 12u);

    // Sorted by frame; the last line's frame 1 comes first.
    EXPECT_EQ(a[0].frame, 1);
    // An unquoted path may hold a space here: everything after `click` is taken as the path.
    EXPECT_EQ(a[0].path, "UI/Play Again");
    // Comments and blank lines yield no action but still count as lines, so the number matches
    // what an editor shows.
    EXPECT_EQ(a[0].line, 14);
    EXPECT_EQ(a[1].kind, InputActionKind::Click);
    EXPECT_EQ(a[1].path, "UI/Play");
    EXPECT_EQ(a[2].kind, InputActionKind::Toggle);
    // The quotes are stripped and the comment behind them is dropped.
    EXPECT_EQ(a[2].path, "UI/Sound Toggle");

    EXPECT_EQ(a[3].kind, InputActionKind::Call);
    EXPECT_EQ(a[3].component, "Score");
    EXPECT_EQ(a[3].operation, "Add");
    EXPECT_EQ(a[3].argument, Json(5));
    EXPECT_EQ(a[4].argument, Json("two words"));
    EXPECT_EQ(a[5].argument, Json(false));

    EXPECT_EQ(a[6].kind, InputActionKind::Key);
    EXPECT_EQ(a[6].key, KeyCode::Escape);
    // Both taps are in frame 7 and stay in the order of their lines, so sorting by frame must not
    // swap equal frames.
    EXPECT_EQ(a[7].side, TapSide::Left);
    EXPECT_EQ(a[8].side, TapSide::Right);
    EXPECT_EQ(a[9].kind, InputActionKind::Pause);
    EXPECT_EQ(a[10].kind, InputActionKind::Resume);
    EXPECT_EQ(a[11].kind, InputActionKind::Quit);
    EXPECT_EQ(a[11].frame, 10);
}

TEST(InputScriptTest, ParsesTheRawInputOfARecordedSession) {
    const InputScript s = InputScript::Parse("1 dt 0.016694\n2 press 270.5 1e3\n4 release -1 960\n5 keydown LeftArrow\n6 keyup rightarrow\n");
    ASSERT_TRUE(s.ok()) << s.errors().front().ToString();
    const auto& a = s.actions();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].kind, InputActionKind::Dt);
    // Compared exactly with a double literal, so a value that had gone through a float would not
    // match.
    EXPECT_EQ(a[0].dt, 0.016694);
    EXPECT_EQ(a[1].kind, InputActionKind::Press);
    // Coordinates may have a fraction or an exponent: 1e3 is read as 1000.
    EXPECT_EQ(a[1].point, (Vector2{270.5f, 1000}));
    EXPECT_EQ(a[2].kind, InputActionKind::Release);
    // A negative coordinate is accepted, so a release beyond the left edge of the screen can be
    // replayed.
    EXPECT_EQ(a[2].point, (Vector2{-1, 960}));
    EXPECT_EQ(a[3].kind, InputActionKind::KeyDown);
    // Key names are matched without regard to case: `LeftArrow` here and `rightarrow` below are
    // both known.
    EXPECT_EQ(a[3].key, KeyCode::LeftArrow);
    EXPECT_EQ(a[4].kind, InputActionKind::KeyUp);
    EXPECT_EQ(a[4].key, KeyCode::RightArrow);
}

TEST(InputScriptTest, ArgumentTokensAreNumbersBoolsOrStrings) {
    // The last two lines show the rule for text: a bare word falls back to a string, and quotes
    // keep "7" a string where a bare 7 would be a number.
    const InputScript s = InputScript::Parse("1 call A B C 2.5\n1 call A B C -3\n1 call A B C true\n1 call A B C word\n1 call A B C \"7\"");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.actions()[0].argument, Json(2.5));
    EXPECT_EQ(s.actions()[1].argument, Json(-3));
    EXPECT_EQ(s.actions()[2].argument, Json(true));
    EXPECT_EQ(s.actions()[3].argument, Json("word"));
    EXPECT_EQ(s.actions()[4].argument, Json("7"));
}

TEST(InputScriptTest, ReportsEachMalformedLineWithItsNumberAndKeepsTheRest) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each row pairs one bad line with a part of its message. The rows cover the frame number, the
    // action word, missing or surplus operands, unknown names and values out of range, such as a
    // dt of 0 or 2.
    const Case cases[] = {
        {"click UI/Play", "expected a frame number"},
        {"0 click UI/Play", "expected a frame number of 1 or more, got \"0\""},
        {"x2 quit", "got \"x2\""},
        {"3", "expected an action"},
        {"3 clik UI/Play", "unknown action \"clik\""},
        {"3 click", "expected \"click <object path>\""},
        {"3 toggle", "expected \"toggle <object path>\""},
        {"3 call UI/Play Button", "expected \"call <object path> <Component> <Operation> [argument]\""},
        {"3 call A B C 1 2", "expected \"call"},
        {"3 key", "expected \"key escape\""},
        {"3 key banana", "unknown key \"banana\""},
        {"3 tap middle", "got side \"middle\""},
        {"3 tap", "expected \"tap left|right\""},
        {"3 quit now", "expected \"quit\""},
        {"3 click \"UI/Play", "unterminated quote"},
        {"3 press 10", "expected \"press <x> <y>\""},
        {"3 release 10 up", "expected \"release <x> <y>\" in screen pixels"},
        {"3 press nan 4", "expected \"press <x> <y>\" in screen pixels"},
        {"3 keydown", "expected \"keydown <key>\""},
        {"3 keyup banana", "unknown key \"banana\""},
        {"3 dt", "expected \"dt <seconds>\""},
        {"3 dt 0", "above 0 and up to 1, got \"0\""},
        {"3 dt 2", "above 0 and up to 1, got \"2\""},
        {"3 dt fast", "got \"fast\""},
    };
    // One good line comes first, which puts case i on line i + 2 and shows that the errors after
    // it do not discard it.
    std::string text = "1 quit\n";
    for (const Case& c : cases) text += std::string(c.line) + "\n";
    const InputScript s = InputScript::Parse(text, "run.txt");

    // Fatal, since the loop indexes errors by case; it also demands exactly one error for each bad
    // line.
    ASSERT_EQ(s.errors().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_THAT(s.errors()[i].ToString(), HasSubstr("run.txt:" + std::to_string(i + 2) + ": "));
        EXPECT_THAT(s.errors()[i].ToString(), HasSubstr(cases[i].message));
    }
    ASSERT_EQ(s.actions().size(), 1u);
    EXPECT_EQ(s.actions()[0].kind, InputActionKind::Quit);
}

TEST(InputScriptTest, UnreadableFileIsOneError) {
    // The failure comes back as an error in the result, and its text names the path without a line
    // number.
    const InputScript s = InputScript::Load("/nonexistent/input.txt");
    ASSERT_EQ(s.errors().size(), 1u);
    EXPECT_THAT(s.errors()[0].ToString(), HasSubstr("/nonexistent/input.txt: cannot read"));
    EXPECT_TRUE(s.actions().empty());
}

} // namespace
