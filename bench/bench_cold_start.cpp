// SPDX-License-Identifier: MIT
// A whole process from exec to its exit after the first frame of the home scene: `perch run --frames 1` headless,
// and `perch play --frames 1` in a window (needs DISPLAY, e.g. under Xvfb), which presents that frame. Exit is
// included, so these are upper bounds of the time to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// This process's environment with sound on the dummy driver; without a display when headless.
std::vector<std::string> ChildEnvironment(bool display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.starts_with("SDL_AUDIODRIVER=")) continue;
        if (!display && (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY="))) continue;
        env.push_back(v);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// Runs perch with args, its output discarded; answers false when it did not exit with status 0.
bool RunPerch(std::vector<std::string> args, std::vector<std::string> env) {
    args.insert(args.begin(), PERCH_EXE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, PERCH_EXE, &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state, const std::string& command, bool display) {
    const auto env = ChildEnvironment(display);
    const auto data = std::filesystem::temp_directory_path() / ("perch-bench-start-" + std::to_string(getpid()));
    const std::vector<std::string> args = {command, "--game", PERCH_GAME_DIR, "--data", data.string(), "--frames", "1"};
    RunPerch(args, env); // the store and the page cache as a player's second start finds them
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = RunPerch(args, env);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError("perch failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_ColdStartHeadless(benchmark::State& state) {
    ColdStart(state, "run", false);
}
BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ColdStartWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    ColdStart(state, "play", true);
}
BENCHMARK(BM_ColdStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
