// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Perch {

/// What a headless play shows after a frame: the level on screen, the bird and the worm counter.
struct PlayState {
    /// The frame just run, counted from 1 as input scripts count.
    int frame = 0;
    /// The build index of the active scene.
    int scene = 0;
    /// The active scene is a level (it has a game session).
    bool inLevel = false;
    bool won = false;
    bool lost = false;
    int worms = 0;
    /// The worm counter's condition: the worms the level holds.
    int wormsInLevel = 0;
    Engine::Vector2 bird;
    Engine::Vector2 goal;
};

/// One headless play of a game from a fresh game on its home screen, driven by an input script: a GameHost run as
/// `perch run --input` runs it, with its log kept quiet, the preferences kept in memory (nothing is saved), the
/// data directory's other files in scratch and no frame count of its own. Plays follow each other in one process,
/// one at a time; each is bit-exact as the same script played by `perch run` from a fresh data directory.
class HeadlessPlay {
public:
    /// Loads the game and its home scene; on failure ok() is false and problems() say why.
    HeadlessPlay(const std::filesystem::path& game, const std::filesystem::path& scratch, const std::string& script);
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    bool ok() const { return problems_.empty(); }
    const std::vector<Engine::ContentProblem>& problems() const { return problems_; }
    /// Runs one frame; false when the game has quit (or never started), or when a stop was asked from outside, which
    /// makes ok() false.
    bool Step();
    const PlayState& state() const { return state_; }
    /// The play's runtime, for looking at its objects between frames.
    Engine::Runtime& runtime();

private:
    struct Impl;
    void Observe();

    std::unique_ptr<Impl> impl_;
    PlayState state_;
    std::vector<Engine::ContentProblem> problems_;
};

/// A script's taps apart from its other actions: what a search varies and what the rest of a replay keeps.
struct ReplayScript {
    struct Tap {
        int frame;
        bool right;
    };
    /// The script's lines before its first tap that are actions (the way from the home screen into the level).
    std::vector<std::string> prefix;
    std::vector<Tap> taps;
    /// The frame of its quit action, if it has one.
    std::optional<int> quit;

    /// Reads a replay: lines of actions other than taps before the first tap are the prefix, taps are taps, the last
    /// quit is the quit; comments and other lines are left out.
    static ReplayScript Parse(const std::string& text);
    /// The script text: the prefix, the taps in frame order and the quit.
    std::string Text() const;
};

/// Reads a whole text file; none when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

/// A fresh temporary folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    bool ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

} // namespace Perch
