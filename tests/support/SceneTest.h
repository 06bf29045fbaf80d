// SPDX-License-Identifier: MIT
#pragma once

#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "GameTypes.h"
#include "core/frame/Runtime.h"
#include "core/time/Time.h"
#include "core/scene/AssetLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine::Testing {

/// A GameTest with every game type registered, frames of a fixed length and scenes given as JSON text.
class SceneTest : public GameTest {
protected:
    explicit SceneTest(double frameSeconds = 1.0 / 60.0) : frame(frameSeconds) {
        Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(frameSeconds));
    }

    /// Loads the scene; a problem fails the test.
    void Load(const std::string& json) {
        const auto problems = LoadInlineScene(runtime, "Test", json);
        for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    }

    /// The first component T on the object at path; fails the test when there is none.
    template <class T>
    T& Get(const std::string& path) {
        SceneObject* o = runtime.scenes().FindObject(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

    /// Runs the frames that make up seconds of real time (rounded to whole frames).
    void Advance(double seconds) { runtime.RunFrames(static_cast<int>(seconds / frame + 0.5)); }

    /// Real seconds per frame.
    const double frame;
};

} // namespace Engine::Testing
