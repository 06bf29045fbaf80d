// SPDX-License-Identifier: MIT
// The browser's page: the game host driven one frame per animation frame on the page's canvas, or, with an input
// script in the address (test mode), headless and as fast as it goes with its trace on the console.
#include "DataDirectoryWatch.h"
#include "GameHost.h"
#include "PageOptions.h"
#include "PrefsCommand.h"

#include "core/frame/Runtime.h"
#include "core/prefs/PreferencesService.h"
#include "core/prefs/PreferencesStore.h"
#include "core/registry/JsonText.h"
#include "core/time/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/PreferencesFile.h"

#include <emscripten.h>

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace Perch;

// Where the page keeps the player's data: a folder the page's script mounts on the browser's IndexedDB and fills
// from it before the game starts.
constexpr const char* kDataDir = "/data";
// Test mode's fresh data directory, in memory only.
constexpr const char* kTestDataDir = "/tmp/perch-test";
// Test mode runs this many frames per animation frame: fast, yet the page stays responsive to its driver.
constexpr int kTestFramesPerCall = 120;

struct Page {
    PageOptions options;
    GameHost host;
    std::optional<DataDirectoryWatch> data;
    bool running = false;
};

Page* page = nullptr;

// Copies the data directory to IndexedDB (the page's script queues one copy after another).
EM_JS(void, PerchSyncStorage, (), { if (Module.perchStorage) Module.perchStorage.sync(); });
// The page's query string, as the address bar has it.
EM_JS(char*, PerchQuery, (), { return stringToNewUTF8(window.location.search || ""); });
// Tells the page's script that the run ended, with its exit status (the tests wait for it); frozen: it stopped at the
// frame count asked for and its last frame stays on the canvas.
EM_JS(void, PerchFinished, (int status, bool frozen), { if (Module.perchFinished) Module.perchFinished(status, frozen); });
// After each frame: its number, the game's (scaled) time, and how long the frame took in milliseconds.
EM_JS(void, PerchFrameDone, (double frame, double time, double ms), {
    if (Module.perchFrameDone) Module.perchFrameDone(frame, time, ms);
});

// What a store holds, as `perch prefs` shows it natively.
void PrintStored(const Engine::PreferencesStore& store) {
    std::printf("stored %s\n", Engine::JsonText(PreferencesJson(store)).c_str());
    std::fflush(stdout);
}

void Finish() {
    page->running = false;
    emscripten_cancel_main_loop();
    const int status = page->host.Stop();
    // What the run stored: the tests compare it with a native run's. The run's own connection is closed by now.
    if (page->options.test) {
        Engine::PreferencesStore store;
        Engine::PreferencesFile::Open(store, kTestDataDir);
        PrintStored(store);
    }
    if (page->data && page->data->Changed()) PerchSyncStorage();
    std::printf("perch: exit status %d\n", status);
    std::fflush(stdout);
    PerchFinished(status, false);
}

void AfterFrame() {
    // What the frame stored (preferences, analytics) is only in memory until it is copied to IndexedDB.
    if (page->data && page->data->Changed()) PerchSyncStorage();
}

// A page asked for a number of frames keeps the last one on the canvas (a screenshot's) rather than ending.
void Freeze() {
    page->running = false;
    emscripten_cancel_main_loop();
    std::printf("perch: stopped after %d frames\n", page->options.run.frames);
    std::fflush(stdout);
    PerchFinished(0, true);
}

void Frame() {
    if (!page->running) return;
    if (page->options.test) {
        for (int i = 0; i < kTestFramesPerCall && page->running; ++i) page->running = page->host.Step();
    } else {
        const double start = emscripten_get_now();
        page->running = page->host.Step();
        PerchFrameDone(double(Engine::Time::frameCount()), Engine::Time::time(), emscripten_get_now() - start);
    }
    AfterFrame();
    if (page->running) return;
    if (!page->options.test && page->options.run.frames >= 0 && !page->host.runtime().quitRequested()) Freeze();
    else Finish();
}

int Fail(const std::vector<Engine::ContentProblem>& problems) {
    std::fputs(Engine::ProblemLines(problems, "perch: ").c_str(), stderr);
    std::printf("perch: exit status 2\n");
    std::fflush(stdout);
    PerchFinished(2, false);
    return 2;
}

} // namespace

extern "C" {

/// The phone's back button (the page's history going back) and the page's own Escape: the back key.
EMSCRIPTEN_KEEPALIVE void perch_back() {
    if (!page || !page->running) return;
    if (auto* input = page->host.runtime().Service<Engine::InputSystem>()) {
        input->QueueKeyDown(Engine::KeyCode::Escape);
        input->QueueKeyUp(Engine::KeyCode::Escape);
    }
}

/// The page is being hidden or left: one frame runs at once, so the game hears that it goes to the background
/// (the window's hidden event is queued already) and stores what it must before the browser stops the page.
EMSCRIPTEN_KEEPALIVE void perch_leave() {
    if (!page || !page->running || page->options.test) return;
    page->running = page->host.Step();
    AfterFrame();
    if (!page->running) Finish();
}

/// The page's safe area, in pixels of the canvas from its edges: the screen service keeps the HUD inside it.
EMSCRIPTEN_KEEPALIVE void perch_set_safe_area(int left, int top, int right, int bottom) {
    Engine::Screen::SetSafeInsets(left, top, right, bottom);
}

} // extern "C"

int main() {
    page = new Page();
    char* query = PerchQuery();
    PageOptions& o = page->options;
    o.run.game = "/game";
    std::vector<Engine::ContentProblem> problems;
    const bool read = PageOptions::FromQuery(query, o, problems);
    std::free(query);
    if (!read) return Fail(problems);

    std::unique_ptr<Engine::SdlRenderer> window;
    if (o.test) {
        o.run.data = kTestDataDir;
    } else {
        o.run.data = kDataDir;
        o.run.urlOpener = "browser";
        window = Engine::SdlRenderer::OpenWindow("Perch", 0, 0, problems);
        if (!window) {
            Engine::PrefixMessages(problems, 0, "cannot draw on the page: ");
            return Fail(problems);
        }
    }
    if (!page->host.Start(o.run, std::move(window))) {
        const int status = page->host.Stop();
        std::printf("perch: exit status %d\n", status);
        std::fflush(stdout);
        PerchFinished(status, false);
        return status;
    }
    if (o.fixedClock) page->host.runtime().SetFrameClock(std::make_unique<Engine::ManualFrameClock>(o.run.dt));
    if (!o.test) page->data.emplace(kDataDir);
    // The running game's own store: a second connection to its file would find it locked.
    if (o.showStored)
        if (auto* prefs = page->host.runtime().Service<Engine::PreferencesService>()) PrintStored(prefs->store());
    page->running = true;
    // The browser calls each frame at its display's rate; main returns to it at once and the page lives on.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
