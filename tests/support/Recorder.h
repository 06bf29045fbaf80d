// SPDX-License-Identifier: MIT
#pragma once

#include "core/log/Log.h"
#include "core/object/Component.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"

#include <string>
#include <vector>

namespace Engine::Testing {

/// A shared journal of hook calls, "name.Hook", in the order they ran.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Writes every lifecycle hook it receives to the journal under its own label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label = "") : label_(std::move(label)) {}
    std::string label() const { return label_.empty() ? name() : label_; }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (journalUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

    int updates = 0;
    bool journalUpdates = true;

private:
    void Note(const char* hook) { Journal().push_back(label() + "." + hook); }
    std::string label_;
};

/// A runtime made current for one test, with a 1/60 s manual clock, preferences in memory and its own log.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        Journal().clear();
        runtime.Provide(std::make_unique<PreferencesService>());
    }
    Runtime runtime;
    /// Every line the test's run logs, for the test to read.
    CaptureLogSink& log = runtime.Provide(std::make_unique<CaptureLogSink>());
};

} // namespace Engine::Testing
