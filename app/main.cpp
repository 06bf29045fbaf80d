// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Demo.h"
#include "PrefsCommand.h"

#include <cstdio>

int main(int argc, char** argv) {
    Perch::CommandLine cl;
    if (auto error = Perch::CommandLine::Parse(argc, argv, {"trace"}, cl)) {
        std::fprintf(stderr, "perch: %s\n", error->c_str());
        return 2;
    }
    if (cl.command == "prefs") return Perch::RunPrefsCommand(cl);
    if (cl.command.empty() || cl.command == "play" || cl.command == "demo") return Perch::RunDemo();
    std::fprintf(stderr, "perch: unknown command \"%s\"\nusage: perch [play | run | check | prefs] [options]\n",
                 cl.command.c_str());
    return 2;
}
