// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Commands.h"
#include "Demo.h"
#include "FreshDataDirectory.h"
#include "GameRun.h"
#include "LevelRating.h"
#include "LevelSolver.h"
#include "NewLevelCommand.h"
#include "PrefsCommand.h"
#include "TemplatesCommand.h"
#include "TypesCommand.h"

#include "core/scene/ContentFile.h"
#include "platform/application/StopSignals.h"
#include "platform/render/ImagePrefetch.h"
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef PERCH_VERSION
// Parses the command line and hands over to one function per command, whose result becomes the
// exit status. Version and help are answered before any command runs, and whatever no other branch
// takes ends in Play. Play prefers a visible window and otherwise runs the game headless with a
// demo script and, unless told where to save, a temporary data directory. Usage mistakes go
// through UsageError and end with status 2. This version number applies only when the build
// defines none.
#define PERCH_VERSION "0.0.0"
#endif

namespace {

namespace fs = std::filesystem;

std::string CommandList() {
    std::string text = "usage: perch [COMMAND] [options]\n\nPerch, a casual 2D physics puzzle game; without a command "
                       "it plays.\n\ncommands:\n";
    size_t width = 0;
    for (const auto& c : Perch::PerchCommands()) width = std::max(width, c.name.size() + 2);
    for (const auto& c : Perch::PerchCommands()) text += "  " + c.name + std::string(width - c.name.size(), ' ') + c.summary + "\n";
    text += "\nRun 'perch COMMAND --help' for the options of one command.\n";
    return text;
}

// The one printer of command-line faults: each after the command's name, then its usage.
int UsageError(const std::string& command, const std::vector<Engine::ContentProblem>& problems) {
    const Perch::CommandSpec* known = Perch::FindCommand(Perch::PerchCommands(), command);
    std::fputs(Engine::ProblemLines(problems, known ? "perch " + command + ": " : "perch: ").c_str(), stderr);
    if (known) std::fprintf(stderr, "%s\nRun 'perch %s --help' for its options.\n", known->Usage().c_str(), command.c_str());
    else std::fputs("Run 'perch --help' for the commands.\n", stderr);
    return 2;
}

int UsageError(const std::string& command, std::string message) {
    return UsageError(command, {{"", "", std::move(message)}});
}

int Play(const Perch::CommandLine& cl) {
    Perch::RunOptions o;
    std::vector<Engine::ContentProblem> problems;
    if (!Perch::ReadRunOptions(cl, o, problems)) return UsageError("play", problems);
    // A game folder that cannot be looked into (a link loop, no permission, a name too long) ends here, as in run
    // and check; only a folder without a build list plays the runtime's own demo.
    std::error_code ec;
    const bool hasGame = fs::exists(o.game / "build.json", ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        std::fputs(Engine::ProblemLines({{(o.game / "build.json").string(), "", ec.message()}}, "perch: ").c_str(), stderr);
        return 1;
    }
    if (!hasGame) return Perch::RunDemo();
    // The recording's path is checked before anything plays: a session is not played for a file that cannot be
    // kept.
    if (o.record && !Engine::ContentFile::CheckWritable(*o.record, problems)) {
        std::fputs(Engine::ProblemLines(problems, "perch: cannot write the recording ").c_str(), stderr);
        return 1;
    }
    std::string why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::unique_ptr<Engine::SdlRenderer> window;
    // While the window opens, another core decodes the first scene's images.
    std::unique_ptr<Engine::ImagePrefetch> prefetch;
    // Without a display named, probing the drivers would only print the window systems' complaints.
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        prefetch = std::make_unique<Engine::ImagePrefetch>();
        prefetch->Start(o.game, o.scene);
        window = Engine::SdlRenderer::OpenWindow("Perch", 0, 0, problems);
        if (!window) why = problems.back().ToString();
    }
    // The dummy and offscreen drivers open windows nobody sees, and nobody could close them.
    if (window && !window->visible()) {
        why = "the video driver shows nothing";
        window.reset();
    }
    // Headless, nothing is drawn unless a screenshot asks for it, and then a frame decodes what it draws.
    if (!window) prefetch.reset();
    if (window) return Perch::RunGame(o, std::move(window), std::move(prefetch));
    if (o.record) {
        std::fputs(Engine::ProblemLines({{"", "", "--record needs a window (" + why + ")"}}, "perch: ").c_str(), stderr);
        return 1;
    }
    Perch::FreshDataDirectory fresh;
    if (!fresh.Provide(o.data)) {
        std::fprintf(stderr, "perch: cannot make a temporary data directory for the demo\n");
        return 1;
    }
    std::printf("perch: no display (%s): playing the demo input script headless, saving into %s%s\n", why.c_str(),
                o.data->c_str(), fresh.fresh() ? " (a fresh folder, removed afterwards)" : "");
    std::fflush(stdout);
    // Without a window the game plays its demo input script headless, traced so that it shows what happens.
    const auto demo = o.game / "demo.input";
    if (!o.input && fs::exists(demo, ec)) o.input = demo;
    o.trace = true;
    return Perch::RunGame(o);
}

} // namespace

int main(int argc, char** argv) {
    Engine::StopSignals::Install();
    Perch::CommandLine cl;
    std::vector<Engine::ContentProblem> problems;
    if (!Perch::CommandLine::Parse(argc, argv, Perch::PerchCommands(), "play", cl, problems))
        return UsageError(cl.command, problems);
    if (cl.version) {
        std::printf("perch %s\n", PERCH_VERSION);
        return 0;
    }
    const Perch::CommandSpec& known = *Perch::FindCommand(Perch::PerchCommands(), cl.command);
    const bool topLevel = argc < 2 || argv[1][0] == '-';
    if (cl.help || cl.command == "help") {
        if (cl.command == "help" && !cl.words.empty()) {
            const Perch::CommandSpec* topic = Perch::FindCommand(Perch::PerchCommands(), cl.words[0]);
            if (!topic) return UsageError("help", "unknown command \"" + cl.words[0] + "\"");
            std::fputs(topic->Help().c_str(), stdout);
        } else if (topLevel || cl.command == "help") {
            std::fputs(CommandList().c_str(), stdout);
        } else {
            std::fputs(known.Help().c_str(), stdout);
        }
        return 0;
    }
    if (cl.command == "prefs") return Perch::RunPrefsCommand(cl);
    if (cl.command == "types") return Perch::RunTypesCommand(cl);
    if (cl.command == "new-level") return Perch::RunNewLevelCommand(cl);
    if (cl.command == "templates") return Perch::RunTemplatesCommand(cl);
    if (!cl.words.empty()) return UsageError(cl.command, "unexpected argument \"" + cl.words[0] + "\"");
    if (cl.command == "demo") return Perch::RunDemo();
    if (cl.command == "schema") return Perch::RunSchemaCommand();
    if (cl.command == "solve") return Perch::RunSolveCommand(cl);
    if (cl.command == "rate") return Perch::RunRateCommand(cl);
    if (cl.command == "check") return Perch::CheckContent(cl.Has("game") ? cl.Get("game") : "game");
    if (cl.command == "run") {
        Perch::RunOptions o;
        if (!Perch::ReadRunOptions(cl, o, problems)) return UsageError("run", problems);
        Perch::FreshDataDirectory fresh;
        if (!fresh.Provide(o.data)) {
            std::fprintf(stderr, "perch run: cannot make a temporary data directory\n");
            return 1;
        }
        return Perch::RunGame(o);
    }
    return Play(cl);
}
