// SPDX-License-Identifier: MIT
// Several processes on one store, and processes killed at any instant: every write a process was told is saved is
// there afterwards, and the file passes SQLite's integrity check.
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"
#include "support/SqliteIntegrity.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Runs real processes against one store directory and checks what they leave behind. Children open
// their own PreferencesStore after the fork and report through exit codes or a pipe; the parent
// waits for them, then opens the store itself and compares. A true result from Flush is the
// promise under test: a write acknowledged that way must be found later, whether another process
// was writing at the same time or the writer was killed. No sound store may be moved aside as
// corrupt along the way.
class PreferencesProcessesTest : public ::testing::Test {
protected:
    static bool MovedAsideAny(const fs::path& dir) {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }

    // Children that wait on one pipe, so that they start at once; answers their ids.
    template <class Body>
    static std::vector<pid_t> StartTogether(int count, Body body) {
        int go[2];
        if (pipe(go) != 0) return {};
        std::vector<pid_t> children;
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Each child drops its inherited write end. A copy left open in any child would
                // keep the pipe from reaching end of file, and all of them would wait forever.
                close(go[1]);
                char c;
                // Nothing is ever written to this pipe, so a normal wake-up is a read of 0 bytes;
                // a negative result is a real error.
                if (read(go[0], &c, 1) < 0) _exit(2);
                _exit(body(i));
            }
            children.push_back(pid);
        }
        close(go[0]);
        close(go[1]); // end of file wakes every child
        return children;
    }

    // Counts children that were killed or exited with a nonzero code. It keeps waiting after a
    // failure, so no child is left running or unreaped.
    static int WaitAll(const std::vector<pid_t>& children) {
        int failed = 0;
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
        return failed;
    }

    // An unset variable, text without a leading number, zero or a negative value all give the
    // fallback.
    static int Trials(int fallback) {
        const char* env = std::getenv("PERCH_CRASH_TRIALS");
        return env && std::atoi(env) > 0 ? std::atoi(env) : fallback;
    }

    const Perch::Testing::TempDirectory root_{"perch-prefs-procs"};
};

TEST_F(PreferencesProcessesTest, TwoWritersLoseNoAcknowledgedWrite) {
    constexpr int kWrites = 150;
    const fs::path dir = root_ / "data";
    const auto children = StartTogether(2, [&](int writer) {
        PreferencesStore store;
        if (!PreferencesFile::Open(store, dir)) return 3;
        for (int i = 0; i < kWrites; ++i) {
            store.SetInt(fmt::format("w{}-{}", writer, i), i);
            // Three keys that both writers keep overwriting, to force conflicts on the same rows.
            // Their final values depend on timing, so the check afterwards covers the 300 keys
            // that have a single writer.
            store.SetInt(fmt::format("Shared{}", i % 3), writer);
            if (!store.Flush()) return 4;
        }
        return 0;
    });
    EXPECT_EQ(WaitAll(children), 0) << "a writer could not save";
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir));
    for (int writer = 0; writer < 2; ++writer)
        for (int i = 0; i < kWrites; ++i) EXPECT_EQ(store.GetInt(fmt::format("w{}-{}", writer, i), -1), i);
    EXPECT_EQ(Perch::Testing::IntegrityCheck(dir / PreferencesFile::kFileName), "ok");
}

TEST_F(PreferencesProcessesTest, FirstStartsAtOnceShareOneNewStore) {
    for (int trial = 0; trial < 15; ++trial) {
        // A new directory per trial, so the four children race to create the folder, the file and
        // its schema.
        const fs::path dir = root_ / fmt::format("first-{}", trial);
        const auto children = StartTogether(4, [&](int n) {
            PreferencesStore store;
            if (!PreferencesFile::Open(store, dir)) return 3;
            store.SetInt(fmt::format("p{}", n), n);
            return store.Flush() ? 0 : 4;
        });
        ASSERT_EQ(WaitAll(children), 0) << "trial " << trial;
        ASSERT_FALSE(MovedAsideAny(dir)) << "trial " << trial << ": a sound new store was moved aside";
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir));
        for (int n = 0; n < 4; ++n) EXPECT_EQ(store.GetInt(fmt::format("p{}", n), -1), n) << "trial " << trial;
    }
}

// A writer that reports every save it was told succeeded on a pipe, killed at a random instant. `scripts/crash-trials`
// runs this with many more trials.
TEST_F(PreferencesProcessesTest, AKillAtAnyInstantLosesNoAcknowledgedWrite) {
    std::mt19937 random(std::random_device{}());
    const int trials = Trials(30);
    // The frame count last found in each of the two directories. Trials alternate between them, so
    // a store goes through many kills and its count may never go back.
    int lastFrame[2] = {0, 0};
    for (int trial = 0; trial < trials; ++trial) {
        const fs::path dir = root_ / fmt::format("kill-{}", trial % 2);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(acks[0]);
            PreferencesStore store;
            if (!PreferencesFile::Open(store, dir)) _exit(3);
            // Continues from the count an earlier trial left in this directory, or from 0 in a new
            // one.
            for (int frame = store.GetInt("Frame"); ; ++frame) {
                store.SetInt("Frame", frame + 1);
                store.SetString(fmt::format("Record{}", frame % 40), std::string(static_cast<size_t>(frame % 900), 'r'));
                // The deleted record is 20 slots away from the one just written, so they never
                // coincide: frame 7 writes Record7 and deletes Record27.
                if (frame % 7 == 0) store.DeleteKey(fmt::format("Record{}", (frame + 20) % 40));
                // Sent only after Flush succeeded, so a number in the pipe stands for a finished
                // save.
                if (store.Flush() && write(acks[1], &frame, sizeof frame) < 0) _exit(4);
            }
        }
        // Leaves the child as the sole writer, so the read loop below ends once the child is dead
        // and the pipe is drained. Acknowledgements already written outlive the process.
        close(acks[1]);
        // Waits up to 40 ms, so a kill can also land while the store is still being opened.
        usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int frame = -1, acknowledged = -1;
        while (read(acks[0], &frame, sizeof frame) == sizeof frame) acknowledged = frame;
        close(acks[0]);

        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir)) << "trial " << trial;
        ASSERT_EQ(Perch::Testing::IntegrityCheck(dir / PreferencesFile::kFileName), "ok") << "trial " << trial;
        ASSERT_FALSE(MovedAsideAny(dir)) << "trial " << trial;
        // The last acknowledged frame is there; at most the frame being saved at the kill is there as well.
        const int before = lastFrame[trial % 2];
        const int stored = store.GetInt("Frame");
        // Frame n stores n + 1. If 11 was the last acknowledged, at least 12 must be stored, and
        // 13 is possible when frame 12 was saved but killed before its acknowledgement. With none
        // acknowledged, the count is the earlier one or one more.
        ASSERT_GE(stored, std::max(acknowledged + 1, before)) << "trial " << trial;
        ASSERT_LE(stored, acknowledged >= 0 ? acknowledged + 2 : before + 1) << "trial " << trial;
        lastFrame[trial % 2] = stored;
    }
}

} // namespace
} // namespace Engine
