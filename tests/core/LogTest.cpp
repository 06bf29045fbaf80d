// SPDX-License-Identifier: MIT
// Where a logged line goes: the current run's sink, else the console, so a test's runtime keeps its own lines and the
// command line is heard before any run exists.
#include "core/frame/Runtime.h"
#include "core/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Keeps its lines where the test can read them after the sink, and its run, are gone.
class KeptLines : public LogSink {
public:
    explicit KeptLines(std::vector<std::string>& lines) : lines_(lines) {}
    void Write(LogKind kind, std::string_view line) override {
        lines_.push_back((kind == LogKind::Error ? "error " : "debug ") + std::string(line));
    }

private:
    std::vector<std::string>& lines_;
};

// Says goodbye as its run destroys it.
class Farewell : public RuntimeService {
public:
    ~Farewell() override { Log::Debug("goodbye"); }
};

TEST(LogTest, WithoutARunOrItsSinkLinesGoToTheConsole) {
    for (const bool withRuntime : {false, true}) {
        SCOPED_TRACE(withRuntime ? "a runtime without a sink" : "no runtime");
        std::unique_ptr<Runtime> runtime = withRuntime ? std::make_unique<Runtime>() : nullptr;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Log::Debug("Game Started!");
        Log::Errorf("perch: {} is not a {}", "--frames x", "number");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "perch: --frames x is not a number\n");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Game Started!\n");
    }
}

TEST(LogTest, TheCurrentRunsSinkHasItsLinesToTheLastOfItsServices) {
    std::vector<std::string> outer, inner;
    {
        Runtime first;
        first.Provide(std::make_unique<KeptLines>(outer));
        Log::Debug("one");
        {
            Runtime second;
            second.Provide(std::make_unique<KeptLines>(inner));
            second.Provide(std::make_unique<Farewell>());
            Log::Error("two");
        }
        Log::Debug("three");
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"debug one", "debug three"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"error two", "debug goodbye"}))
        << "the log goes after the other services";
}

} // namespace
} // namespace Engine
