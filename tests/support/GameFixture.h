// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/Component.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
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
        store = std::make_unique<PreferencesStore>();
        store->Open(dataDir);
        Preferences::SetCurrent(store.get());
    }
    ~GameTest() override {
        Preferences::SetCurrent(nullptr);
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<PreferencesStore> store;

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
