// SPDX-License-Identifier: MIT
#include "Commands.h"

namespace Perch {

namespace {

// Holds the commands that perch offers as static data, with the options, words and help text of
// each. Parse looks commands and options up in such a table and Help prints the same entries, so
// an option added to an entry is accepted and documented at once. Options that several commands
// share, or that need a variant per command, are constants copied into the entries; the others are
// written in place. Defaults and ranges appear here as help text only, and the code that reads an
// option has to apply them itself.
const OptionSpec kGame{"game", "DIR", "the game folder (default: game)"};
// The second string does two jobs. It is the placeholder shown in the help and in the message for
// a missing value, and being non-empty it makes the parser demand a value.
const OptionSpec kScene{"scene", "N|NAME", "the scene to start, by build index or name (default: 0, the home scene)"};
// Shared by play and run. The solve and rate commands spell out their own --level, because there
// it picks the level to solve or limits which levels are rated.
const OptionSpec kLevel{"level", "N", "the current level, set as the home screen would before the first scene loads"};
// The text names both the window and the headless default because play and run share this
// constant.
const OptionSpec kFrames{"frames", "N", "frames to run (default: until quit; headless: past the input script, or 600)"};
const OptionSpec kNow{"now", "ISO-DATETIME", "the local date-time the run starts at, e.g. 2026-12-23T10:00:00"};
// Three constants carry the option name "data", since the default folder differs: play lists this
// one, run the headless one and prefs the last. An entry should list only one of them, as Option
// answers the first match and would hide the second.
const OptionSpec kData{"data", "DIR", "the data directory (default in a window: $PERCH_DATA, $XDG_DATA_HOME/perch or "
                                      "~/.local/share/perch; headless: a fresh temporary folder, removed afterwards)"};
const OptionSpec kHeadlessData{"data", "DIR", "the data directory to read and save progress in (default: a fresh "
                                              "temporary folder, removed afterwards, so the player's saves are untouched)"};
const OptionSpec kPrefsData{"data", "DIR", "the data directory (default: $PERCH_DATA, $XDG_DATA_HOME/perch or "
                                           "~/.local/share/perch)"};
// Both play and run take a script, but its syntax is printed only in the help of run, through
// kInputScriptHelp.
const OptionSpec kInput{"input", "FILE", "an input script to play (see the README)"};
// The empty second string makes this a switch: "--watch" is stored as "1", while "--watch=1" is
// refused because a switch takes no value.
const OptionSpec kWatch{"watch", "", "load the running scene again when a scene, template or data file changes "
                                     "(after checking it)"};
const OptionSpec kDebugDraw{"debug-draw", "", "draw debug lines, collider outlines and contact points"};
const OptionSpec kProfile{"profile", "", "at exit, a table of the frame's phases (mean, p99, max per frame) and its "
                                         "heap allocations"};
const OptionSpec kTrace{"trace", "", "prefix log lines with frame and kind; show analytics reports and scene loads"};

// Printed as the details of run, after the option rows. Help adds no line breaks or indentation of
// its own to details, so each line carries its own and the last one ends the output.
constexpr const char* kInputScriptHelp =
    "An input script has one action a line, after the frame it runs at (# starts a comment):\n"
    "  <frame> click PATH | toggle PATH | call PATH COMPONENT OPERATION [ARG]\n"
    "          key escape | tap left|right | pause | resume | quit\n"
    "          ads fill|nofill|error|slow|watch|skip|close\n"
    "          press X Y | release X Y   (the pointer in screen pixels, origin bottom-left)\n"
    "          keydown KEY | keyup KEY | dt SECONDS   (a recorded session's raw input and frame time)\n"
    "PATH names an object from its scene's root (\"Canvas/Grid/Triple/Item\"; \"Item[2]\" is the third of that name).\n"
    "Exit status: 0 when the run ended normally, 1 when the game, a scene or an input action failed, 2 on a\n"
    "command-line error.\n";

} // namespace

// Answers the same table on each call, so the pointers FindCommand takes from it stay good while
// the program runs.
const std::vector<CommandSpec>& PerchCommands() {
    // Built on the first call by copying the constants above. A call from another file's static
    // initialiser could come before those constants are constructed, so the first call belongs
    // after main has started. Fields go by position (name, words, summary, options, details, and
    // name, value, help within an option); two swapped strings still compile and only show up in
    // the parsing or the help. Options are printed in the order listed. As an example, new-level
    // has options and the word N, so its usage line reads "usage: perch new-level [options] N",
    // while demo has neither and gets "usage: perch demo".
    static const std::vector<CommandSpec> commands{
        {"play", "", "Play the game in a window; without a display, play the game's demo.input headless in a fresh "
                     "temporary data directory.",
         {kGame, kScene, kLevel, kFrames, kNow, kData, kInput, kTrace, kWatch, kDebugDraw, kProfile,
          {"record", "FILE", "write the window session as an input script that replays it exactly (perch run --input)"}},
         "Controls: click (or touch) the buttons; the arrow keys (or A and D) tap the screen halves; Escape is the\n"
         "phone's back button; P pauses; closing the window quits.\n"},
        {"run", "", "Run the game headless on a manual clock, for checking a scene or an input script.",
         {kGame, kScene, kLevel, kFrames,
          {"dt", "SECONDS", "the frame time, more than 0 and at most 1 (default: 1/60)"},
          kNow, kHeadlessData, kInput, kTrace,
          {"dump-objects", "FILE", "write every loaded object and component as JSON at the end"},
          {"screenshot", "FILE", "draw the last frame into a PNG image"},
          {"screen", "WxH", "the output's size in pixels (default: 1080x1920)"},
          {"ads", "fill|nofill|error|slow", "how the simulated ad network answers (default: build.json's settings)"},
          kWatch, kDebugDraw, kProfile},
         kInputScriptHelp},
        {"solve", "", "Search a level headless for taps that win it from a fresh game, with as many worms as found, and "
                      "write them as a replay.",
         {kGame, {"level", "N", "the level to solve (required)"},
          {"out", "FILE", "write the replay there (default: standard output)"},
          {"attempts", "N", "plays to try before giving up (default: 6000)"},
          {"seed", "N", "the search's random seed (default: 1); a seed always finds the same replay"},
          {"strategy", "any|climb", "any taps (default), or only a wall climb: hops to one side, quick alternating "
                                    "taps up, hops across"},
          {"without", "PATH,PATH,...", "switch these objects of the level off at its first frame (to prove the "
                                       "level needs them)"}},
         "The replay starts on the home screen of a fresh game, goes into the level as the level's own replay does\n"
         "(or by its grid item, unlocking it when needed) and is checked by playing it once more.\n"
         "Exit status: 0 with a win, 3 when none was found, 1 when the game or level cannot be played, 2 on a\n"
         "command-line error.\n"},
        {"rate", "", "Play level replays with every tap shifted at random by up to k frames and report the share "
                     "that still wins, per k.",
         {kGame, {"level", "N", "rate this level only (default: every level with a replay)"},
          {"jitter", "K,K,...", "the largest shifts in frames (default: 0,1,2,4,8)"},
          {"trials", "N", "plays per level and shift (default: 12)"},
          {"seed", "N", "the shifts' random seed (default: 1)"}},
         "Each replay is game/replays/LevelN.input; each trial shifts each of its taps by a whole number of frames\n"
         "drawn evenly from -k to k. A table of wins per level and shift goes to standard output.\n"},
        {"check", "", "Load every scene, template and data asset of a game and report every problem.", {kGame},
         "Each problem names its file, the objects' path, the JSON pointer and the line and column.\n"
         "Exit status: 0 when the content is fine, 1 when it has problems.\n"},
        {"new-level", "N", "Add level N after the last level, a copy of another, registered everywhere a level is counted.",
         {kGame, {"from", "K", "the level to copy (default: the last)"}},
         "It copies scenes/LevelK.json to scenes/LevelN.json, lists it in build.json, adds its entry to the level data\n"
         "(as level K's), sets its progress key to \"Progress_N\", makes the home grid high enough for N levels and\n"
         "copies level K's preview; then checks the game. N is one more than the number of levels.\n"},
        {"prefs", "[get KEY | set KEY int|float|string VALUE | delete KEY | clear]",
         "Show or change the saved preferences; without words, the whole store as JSON with types.", {kPrefsData},
         "int values are 32-bit whole numbers; float values are finite and fit a 32-bit float.\n"},
        {"types", "[NAME]", "List every registered component and record type with its fields, properties, "
                            "operations and events; with NAME, that type only.", {}, ""},
        {"templates", "[NAME]", "List the game's templates with their purpose, the object each places and the keys its "
                                "placements set; with NAME, that template only.",
         {kGame}, "A template file holds {\"purpose\": TEXT, \"object\": {...}}.\n"},
        {"schema", "", "Write a JSON Schema of scene, template and data asset files to stdout, made from the registry.",
         {},
         "Point an editor at it (for example with \"$schema\" or the editor's schema settings) to check and complete\n"
         "content files as they are typed.\n"},
        {"demo", "", "A short run of the runtime alone, without game content.", {}, ""},
        {"help", "[COMMAND]", "Show the commands, or one command's options.", {}, ""},
    };
    // Given this table, Parse reads "run --dt 0.01 --trace" as the command run with dt stored as
    // "0.01" and trace as "1".
    return commands;
}

} // namespace Perch
