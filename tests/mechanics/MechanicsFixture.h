// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "core/registry/Json.h"
#include "support/Recorder.h"
#include "support/StandardServices.h"

#include "GameTypes.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/AssetLoaders.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {

/// Scene data through the game's registry, in frames of exactly one physics step (0.02 s).
class MechanicsTest : public RuntimeTest {
protected:
    // Runs once per suite, before the first fixture is constructed, so that component names in the
    // scene text can be resolved when Load reads them.
    static void SetUpTestSuite() { Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global()); }

    // With frames of one fixed step, tests can count time in frames: 25 of them are 0.5 s. The
    // physics world comes from the standard services, so these must be provided before sleeping is
    // turned off; bodies at rest then stay in the simulation.
    MechanicsTest() {
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
        ProvideStandardServices(runtime);
        runtime.Service<PhysicsWorld>()->SetAllowSleeping(false);
    }

    /// Loads the scene text, its assets and templates from the mechanics fixture game; a test fails at once on
    /// any problem.
    void Load(const std::string& json) {
        // The library and the problem list are shared with the build callback, which the runtime
        // holds and which may outlive this call.
        auto library = std::make_shared<ContentLibrary>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/mechanics");
        auto problems = std::make_shared<std::vector<ContentProblem>>();
        const int index = runtime.scenes().AddBuildScene("Scene", [library, problems, scene = Json::parse(json)](SceneBuilder& b) {
            *problems = SceneLoader(*library).ReadScene(scene, "Scene.json", b);
            return problems->empty();
        });
        // The load runs the callback at once, so the problem list is filled when the next line
        // reads it. Each problem is reported before the assertion leaves Load.
        runtime.scenes().LoadSceneNow(index);
        for (const auto& p : *problems) ADD_FAILURE() << p.ToString();
        ASSERT_TRUE(problems->empty());
    }

    // Throws when the path finds nothing, so a mistyped path fails the test with its name instead
    // of passing on a null.
    SceneObject& Object(const std::string& path) {
        SceneObject* o = runtime.scenes().FindObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
};

} // namespace Engine::Testing
