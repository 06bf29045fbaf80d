// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/object/Component.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "platform/storage/PreferencesFile.h"
#include "core/registry/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace Engine::Testing {

/// A current runtime and a preferences store in a fresh temporary data directory, removed afterwards.
class GameTest : public RuntimeTest {
protected:
    GameTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("perch-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++counter()));
        store = &runtime.Provide(std::make_unique<PreferencesService>()).store();
        PreferencesFile::Open(*store, dataDir);
    }
    ~GameTest() override {
        store->Attach(nullptr, {});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::filesystem::path dataDir;
    PreferencesStore* store = nullptr;

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
};

/// Counts the invocations of a zero-argument event.
struct Counter {
    int count = 0;
    template <class E>
    void Watch(E& event) {
        event.AddListener(nullptr, [this] { ++count; });
    }
};

} // namespace Engine::Testing
