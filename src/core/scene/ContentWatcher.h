// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace Engine {

class GameContent;

/// Watches the scene, template and data files of the running game (scenes/, templates/, data/) while a designer
/// edits them: a changed file is checked on its own, and only when it has no problem is the running scene loaded
/// again from the changed content; a faulty file logs its problems and the running scene stays.
class ContentWatcher : public RuntimeService {
public:
    ContentWatcher(Runtime& runtime, GameContent& game);

    /// Looks at the files now: checks and reloads as above. Answers whether a reload was requested.
    bool Poll();
    /// Polls at most every kInterval of real time.
    void OnEndOfFrame() override;

    static constexpr std::chrono::milliseconds kInterval{500};

private:
    using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
    std::map<std::string, Stamp> Scan() const;

    Runtime& runtime_;
    GameContent& game_;
    std::map<std::string, Stamp> seen_;
    std::chrono::steady_clock::time_point next_;
};

} // namespace Engine
