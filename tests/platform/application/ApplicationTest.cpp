// SPDX-License-Identifier: MIT
// The application module: links open as one argument of the opener and only for the allowed schemes; the device
// identifier is made once and kept; build settings are read by key.
#include "core/log/Trace.h"
#include "platform/application/Application.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/application/UrlOpener.h"

#include "core/log/Log.h"
#include "core/scene/GameContent.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

// Runs the application module against a temporary directory and services swapped in through the
// runtime. The fixture collects the "application" trace lines, which the link tests compare with
// what OpenURL was given. For links that start a process, UseRecordingOpener installs a shell
// script as the opener, and WaitForArgs waits for the file in which that script leaves its
// arguments. The device identity and build settings tests provide their own service first and then
// ask the static functions.
class ApplicationTest : public RuntimeTest {
protected:
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the path, so leftovers are removed before the directory is made.
    ApplicationTest() : dir(fs::temp_directory_path() / fmt::format("perch-app-{}", getpid())) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Lines of other kinds are dropped, so that tests can compare the whole trace exactly.
        runtime.Provide(std::make_unique<Trace>([this](std::string_view kind, std::string_view line) {
            if (kind == "application") trace.emplace_back(line);
        }));
    }
    ~ApplicationTest() override { fs::remove_all(dir); }

    /// An opener that writes its argument count and each argument on a line of its own.
    void UseRecordingOpener() {
        const fs::path script = dir / "opener";
        // The script writes to args.tmp and then renames it, so a poll that sees args finds it
        // complete. It prints the argument count first: a link passed whole gives "1", a newline,
        // the link and a newline.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "args.tmp").string() << "\"\nmv \""
                              << (dir / "args.tmp").string() << "\" \"" << (dir / "args").string() << "\"\n";
        // The script needs the execute bit to be started as a program. The temporary stream above
        // has closed it by now, so its text is complete.
        fs::permissions(script, fs::perms::owner_all);
        runtime.Provide(std::make_unique<UrlOpener>(script.string()));
    }
    std::string WaitForArgs() {
        // Waits at most 200 times 10 ms, about two seconds; if the file does not come, the result
        // is an empty string.
        for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (Application::ReapOpeners() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::stringstream s;
        s << std::ifstream(dir / "args").rdbuf();
        // Removing the file lets a later check for args detect a second start of the opener.
        fs::remove(dir / "args");
        return s.str();
    }

    fs::path dir;
    std::vector<std::string> trace;
};

TEST_F(ApplicationTest, OnlyWebMailAndStoreLinksAreAccepted) {
    // Errors logged earlier would upset the count of seven refusals below.
    log.Clear();
    // The upper-case HTTPS shows that the case of the scheme does not matter.
    for (const char* url : {"http://example.org", "HTTPS://example.org/a?b=c", "mailto:team@example.org",
                            "market://details?id=com.perch.game"})
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    // An allowed scheme is not enough: the last two links are refused for the space and the line
    // break in them.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "example.org", "", "-help",
                            "https://example.org/a b", "https://example.org/\n--new"})
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    // Four accepted links give four lines, so the refused ones leave no trace.
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0], "open-url http://example.org");
    EXPECT_EQ(log.Texts(LogKind::Error).size(), 7u);
    EXPECT_EQ(log.Texts(LogKind::Error)[0], "open-url refused: \"file:///etc/passwd\" is not an http, https, mailto or market link");
}

TEST_F(ApplicationTest, TheLinkIsOneArgumentOfTheOpenerAndNoShellReadsIt) {
    UseRecordingOpener();
    // The link holds quotes, command substitutions and a pipe but no blank, which would get it
    // refused. A shell would expand ${IFS} to a blank and create the file pwned; the doubled
    // braces are fmt's way to print single ones.
    const std::string url = fmt::format("https://example.org/?q='\";touch${{IFS}}{}/pwned;'&x=$(id)`id`|cat", dir.string());
    ASSERT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_EQ(trace, (std::vector<std::string>{"open-url " + url}));
    // A refused link starts nothing.
    EXPECT_FALSE(Application::OpenURL("file:///tmp"));
    // Gives an opener started by mistake time to write its file before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir / "args"));
}

TEST_F(ApplicationTest, HeadlessRunsTraceTheLinkAndStartNoProcess) {
    UseRecordingOpener();
    // Replaces the recording opener, so an args file would mean that the earlier one was still in
    // use.
    runtime.Provide(std::make_unique<UrlOpener>(""));
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir / "args"));
    EXPECT_EQ(Application::ReapOpeners(), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"open-url https://example.org"}));
}

TEST_F(ApplicationTest, TheDeviceIdentifierIsMadeOnceAndKeptInTheDataDirectory) {
    runtime.Provide(std::make_unique<DeviceIdentity>(dir / "data"));
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 36u);
    // A UUID's text has 36 characters in groups of 8, 4, 4, 4 and 12. Index 14 is 8 + 1 + 4 + 1,
    // the start of the third group, where the version digit stands.
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    // A new object knows nothing of the first one's identifier, so an equal answer has to come
    // from the file.
    runtime.Provide(std::make_unique<DeviceIdentity>(dir / "data"));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "read back from the data directory";
    std::ifstream in(dir / "data" / "device-id");
    std::string stored;
    in >> stored;
    EXPECT_EQ(stored, id);

    // Another data directory is another device; a damaged file is replaced.
    runtime.Provide(std::make_unique<DeviceIdentity>(dir / "other"));
    fs::create_directories(dir / "other");
    // Written before the identifier is first asked for; the length check below tells a new
    // identifier from this text.
    std::ofstream(dir / "other" / "device-id") << "garbage";
    const std::string other = SystemInfo::deviceUniqueIdentifier();
    EXPECT_NE(other, id);
    EXPECT_EQ(other.size(), 36u);
}

TEST_F(ApplicationTest, BuildSettingsAreReadByKeyWithFallbacks) {
    runtime.Provide(std::make_unique<GameContent>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/world"));
    // The settings have to be read before the getters are used, and an empty result means no
    // problems. The assertion ends the test early, as the checks below would fail for the same
    // reason.
    ASSERT_TRUE(runtime.Service<GameContent>()->ReadBuildSettings().empty());
    EXPECT_EQ(BuildSettings::GetString("packageIdentifier"), "com.perch.sample");
    EXPECT_EQ(BuildSettings::GetNumber("volume"), 0.5);
    EXPECT_TRUE(BuildSettings::GetBool("analytics"));
    EXPECT_EQ(BuildSettings::GetString("/adUnit"), "sample-unit");
    EXPECT_EQ(BuildSettings::GetString("volume", "none"), "none") << "a number is not a string";
    EXPECT_EQ(BuildSettings::GetNumber("missing", 7), 7);
    EXPECT_FALSE(BuildSettings::Has("missing"));
    // In a JSON Pointer a tilde must be followed by 0 or 1, so this key is malformed; it counts as
    // absent.
    EXPECT_FALSE(BuildSettings::Has("/bad~pointer"));
}

} // namespace
} // namespace Engine::Testing
