// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "platform/storage/PreferencesFile.h"
#include "core/frame/Runtime.h"

#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

// Checks that preferences set through the static facade reach the disk, both when a frame ends and
// when the runtime shuts down. Each test starts with nothing left of an earlier run, opens a
// PreferencesFile on the store of a PreferencesService held by a Runtime, and writes. It then
// opens the same directory with a second PreferencesStore to see what was kept. The process id in
// the directory name keeps test processes running side by side apart.
std::filesystem::path FreshDirectory(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / fmt::format("perch-{}-{}", name, getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

// Writes the frame number every frame; in the frame given, also writes a second key and dies mid-frame.
class ProgressWriter : public Component {
public:
    void Update() override {
        Preferences::SetInt("Progress", static_cast<int>(Time::frameCount()));
        if (Time::frameCount() == dieInFrame) {
            Preferences::SetInt("Unfinished", 1);
            raise(SIGKILL);
        }
    }
    int64_t dieInFrame = 0;
};

TEST(PreferencesServiceTest, AFrameWritesAreDurableAtItsEndAndAKillMidFrameLosesOnlyThatFrame) {
    const auto dir = FreshDirectory("prefs-kill");
    // The runtime lives in a child process because SIGKILL cannot be caught and would otherwise
    // end the test program itself.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Runtime runtime;
        PreferencesFile::Open(runtime.Provide(std::make_unique<PreferencesService>()).store(), dir);
        runtime.CreateObject("Writer").AddComponent<ProgressWriter>().dieInFrame = 4;
        runtime.RunFrames(10);
        _exit(0); // not reached: the writer kills the process in frame 4
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir));
    // Frame 3 was the last to end, so its value stands; the 4 written in frame 4 before the kill
    // is lost.
    EXPECT_EQ(store.GetInt("Progress"), 3);
    EXPECT_FALSE(store.HasKey("Unfinished"));
    std::filesystem::remove_all(dir);
}

TEST(PreferencesServiceTest, ItsStoreIsBehindTheFacadeAndFlushedAtShutdown) {
    const auto dir = FreshDirectory("prefs-quit");
    {
        Runtime runtime;
        PreferencesFile::Open(runtime.Provide(std::make_unique<PreferencesService>()).store(), dir);
        Preferences::SetString("AudioVolume", "x");
        runtime.Shutdown();
        // This store is opened while the runtime still exists, so the value has to be on disk by
        // the end of Shutdown and cannot come from the runtime's destructor.
        PreferencesStore other;
        ASSERT_TRUE(PreferencesFile::Open(other, dir));
        EXPECT_EQ(other.GetString("AudioVolume"), "x");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
