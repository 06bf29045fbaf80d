// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Demo.h"
#include "GameRun.h"
#include "PrefsCommand.h"

#include "core/Log.h"
#include "platform/render/SdlRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kUsage =
    "usage: perch [play] [--frames N] [--debug-draw] [--profile]    play the game in a window (headless when no display can be opened)\n"
    "       perch run [--game DIR] [--scene N|NAME] [--frames N] [--dt S] [--now ISO-DATETIME] [--data DIR]\n"
    "                 [--input FILE] [--trace] [--dump-objects FILE] [--screenshot FILE] [--screen WxH]\n"
    "                 [--debug-draw] [--ads fill|nofill|error|slow] [--profile]\n"
    "       perch check [--game DIR]\n"
    "       perch prefs [--data DIR] [get K | set K int|float|string V | delete K | clear]\n"
    "       perch demo                   a short run of the runtime alone\n";

int Play(const Perch::CommandLine& cl) {
    Perch::RunOptions o;
    if (auto error = Perch::RunOptions::From(cl, o)) {
        std::fprintf(stderr, "perch: %s\n", error->c_str());
        return 2;
    }
    std::string why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::unique_ptr<Engine::SdlRenderer> window;
    // Without a display named, probing the drivers would only print the window systems' complaints.
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        window = Engine::SdlRenderer::OpenWindow("Perch", 0, 0, why);
    // The dummy and offscreen drivers open windows nobody sees, and nobody could close them.
    if (window && !window->visible()) {
        why = "the video driver shows nothing";
        window.reset();
    }
    if (window) return Perch::RunGame(o, std::move(window));
    std::printf("perch: no display (%s): playing the demo input script headless\n", why.c_str());
    std::fflush(stdout);
    // Without a window the game plays its demo input script headless, traced so that it shows what happens.
    const auto demo = o.game / "demo.input";
    if (!o.input && std::filesystem::exists(demo)) o.input = demo;
    o.trace = true;
    return Perch::RunGame(o);
}

} // namespace

int main(int argc, char** argv) {
    Perch::CommandLine cl;
    if (auto error = Perch::CommandLine::Parse(argc, argv, {"trace", "help", "debug-draw", "profile"}, cl)) {
        std::fprintf(stderr, "perch: %s\n%s", error->c_str(), kUsage);
        return 2;
    }
    if (cl.Has("help") || cl.command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cl.command == "prefs") return Perch::RunPrefsCommand(cl);
    if (cl.command == "demo") return Perch::RunDemo();
    if (cl.command == "check") return Perch::CheckContent(cl.Has("game") ? cl.Get("game") : "game");
    if (cl.command == "run") {
        Perch::RunOptions o;
        if (auto error = Perch::RunOptions::From(cl, o)) {
            std::fprintf(stderr, "perch: %s\n%s", error->c_str(), kUsage);
            return 2;
        }
        return Perch::RunGame(o);
    }
    if (cl.command.empty() || cl.command == "play") {
        if (!std::filesystem::exists((cl.Has("game") ? std::filesystem::path(cl.Get("game")) : "game") / "build.json"))
            return Perch::RunDemo();
        return Play(cl);
    }
    std::fprintf(stderr, "perch: unknown command \"%s\"\n%s", cl.command.c_str(), kUsage);
    return 2;
}
