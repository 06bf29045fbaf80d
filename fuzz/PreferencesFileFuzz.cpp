// SPDX-License-Identifier: MIT
// Any bytes where the preferences file should be: opening never fails hard, a file moved aside is byte for byte what
// was found, and the store works afterwards: writes reach the file, unless the file is valid but says it must not be
// written, which keeps it readable and refuses writes.
#include "FuzzSupport.h"

#include "core/frame/Runtime.h"
#include "core/log/Log.h"
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesDatabase.h"
#include "platform/storage/PreferencesFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = PerchFuzz::ScratchFolder() / "prefs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / Engine::PreferencesFile::kFileName, std::ios::binary) << bytes;

    // A run of its own keeps what the store logs.
    Engine::Runtime run;
    run.Provide(std::make_unique<Engine::CaptureLogSink>());
    bool saved = false;
    {
        Engine::PreferencesStore store;
        PerchFuzz::Require(Engine::PreferencesFile::Open(store, dir));
        store.SetInt("LastCompletedLevel", 1);
        saved = store.Flush();
    }
    if (!saved) {
        Engine::PreferencesDatabase db;
        const auto opened = db.Open(dir / Engine::PreferencesFile::kFileName);
        PerchFuzz::Require(opened.status == Engine::PreferencesDatabase::OpenStatus::Ok && db.IsReadOnly());
        return 0;
    }
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".corrupt-") == std::string::npos || name.ends_with("-wal")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        PerchFuzz::Require(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
    }
    Engine::PreferencesStore reopened;
    PerchFuzz::Require(Engine::PreferencesFile::Open(reopened, dir));
    PerchFuzz::Require(reopened.GetInt("LastCompletedLevel") == 1);
    return 0;
}
