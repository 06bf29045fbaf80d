// SPDX-License-Identifier: MIT
#include "platform/application/UrlOpener.h"

#include "core/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser a link opens in a new tab, never in the game's own; the page keeps no hold on it.
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
#endif

extern char** environ;

namespace Engine {

void UrlOpener::Open(const std::string& link) {
    Reap();
    if (program_.empty()) return;
#ifdef __EMSCRIPTEN__
    OpenInNewTab(link.c_str());
#else
    // The link is one argument of the opener, never a command line: nothing in it is interpreted.
    std::string program = program_;
    std::array<char*, 3> argv{program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (status != 0) {
        Log::Errorf("open-url: cannot start {}: {}", program, std::strerror(status));
        return;
    }
    children_.push_back(pid);
#endif
}

int UrlOpener::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
    return int(children_.size());
}

} // namespace Engine
