// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Perch {

/// What one run of the game is asked to do (`perch run`, `perch play`, a test, the browser's page).
struct RunOptions {
    std::filesystem::path game = "game";
    /// A build index or a scene name; empty: the home scene (index 0).
    std::string scene;
    /// The current level set before the first scene loads, as the home screen sets it when a level is started.
    std::optional<int> level;
    /// Frames to run; -1: until quit, or (headless, unless untilQuit) a little past the input script's last action, or
    /// 600 frames.
    int frames = -1;
    double dt = 1.0 / 60.0;
    std::optional<std::string> now;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> input;
    /// An input script given as text instead of a file (a search's replays); its problems name it "replay".
    std::optional<std::string> inputText;
    /// Headless too: frames run until the game quits or the caller stops stepping, with no count of their own.
    bool untilQuit = false;
    /// Preferences in memory only: nothing is read from the data directory or saved there (a search's plays, each
    /// from a fresh game).
    bool memoryPreferences = false;
    /// Headless: every frame is drawn into an image of the screen's size, as for a screenshot (a benchmark's frames).
    bool drawHeadless = false;
    bool trace = false;
    bool watch = false;
    std::optional<std::filesystem::path> dumpObjects;
    std::optional<std::filesystem::path> screenshot;
    /// Where the last frame's UI layout is written as JSON (--dump-layout FILE).
    std::optional<std::filesystem::path> dumpLayout;
    /// In a window: where the session is written as an input script that replays it (perch play --record FILE).
    std::optional<std::filesystem::path> record;
    /// How the simulated ad networks answer: "fill", "nofill", "error" or "slow"; none: the build settings.
    std::optional<std::string> ads;
    /// The output's size in pixels headless (--screen WxH); a window's is its own.
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// The screen's edges a notch or a rounded corner hides, in pixels (--safe-area TOP,BOTTOM,LEFT,RIGHT).
    int safeTop = 0;
    int safeBottom = 0;
    int safeLeft = 0;
    int safeRight = 0;
    /// Draws debug lines, collider outlines and contact points (--debug-draw).
    bool debugDraw = false;
    /// Prints a table of the frames' phases and allocations at exit (--profile).
    bool profile = false;
    /// The program a window session opens links with ("xdg-open" on a desktop); empty opens nothing.
    std::string urlOpener;
    /// Counts the process's heap allocations for --profile; null: the table shows none.
    uint64_t (*allocationCount)() = nullptr;
};

} // namespace Perch
