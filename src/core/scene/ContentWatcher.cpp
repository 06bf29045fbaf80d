// SPDX-License-Identifier: MIT
#include "core/scene/ContentWatcher.h"

#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/scene/GameContent.h"

#include <vector>

namespace Engine {

// Compares the game's JSON files with their last known time and size, and loads the active scene
// again when the changed ones pass a check. The constructor takes a first scan as the baseline, so
// files already there do not count as changed; Scan reads game_, which therefore has to be
// initialised before seen_. After that OnEndOfFrame runs Poll at intervals, and Poll replaces the
// baseline with its new scan.
ContentWatcher::ContentWatcher(Runtime& runtime, GameContent& game)
    : runtime_(runtime), game_(game), seen_(Scan()), next_(std::chrono::steady_clock::now() + kInterval) {}

std::map<std::string, ContentWatcher::Stamp> ContentWatcher::Scan() const {
    std::map<std::string, Stamp> files;
    const std::filesystem::path& root = game_.directory();
    std::error_code ec;
    for (const char* folder : {"scenes", "templates", "data"}) {
        if (!std::filesystem::is_directory(root / folder, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            // Size as well as time: two saves within the clock's tick still differ in most edits.
            files[std::filesystem::relative(it->path(), root, ec).generic_string()] = {it->last_write_time(ec),
                                                                                        it->file_size(ec)};
        }
    }
    return files;
}

bool ContentWatcher::Poll() {
    std::map<std::string, Stamp> now = Scan();
    std::vector<std::string> changed;
    for (const auto& [path, stamp] : now) {
        auto before = seen_.find(path);
        if (before == seen_.end() || before->second != stamp) changed.push_back(path);
    }
    // Stored before the check, so a faulty file is reported once per save and not again at the
    // next poll.
    seen_ = std::move(now);
    if (changed.empty()) return false;
    bool faulty = false;
    for (const std::string& path : changed) {
        const std::vector<ContentProblem> problems = CheckContentFile(game_.directory(), path);
        ReportProblems(problems);
        if (!problems.empty()) {
            Log::Errorf("perch: {} has problems; the running scene stays", path);
            faulty = true;
        }
    }
    if (faulty) return false;
    SceneManager& scenes = runtime_.scenes();
    if (!scenes.HasActiveScene()) return false;
    const Scene& active = scenes.GetActiveScene();
    Log::Debugf("perch: {} changed; loading {} again", changed.front(), active.name());
    // The library shares what it has already loaded, so it has to forget first; the scene would
    // otherwise be built from the old content.
    game_.library().ForgetAll();
    scenes.LoadScene(active.buildIndex());
    return true;
}

void ContentWatcher::OnEndOfFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return;
    // Counted from now, not from the old next_, so a long frame is not followed by several polls
    // in a row.
    next_ = now + kInterval;
    Poll();
}

} // namespace Engine
