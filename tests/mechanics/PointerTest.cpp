// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/registry/Json.h"
#include "mechanics/Pointer.h"
#include "mechanics/PointerManager.h"
#include "mechanics/PointerTarget.h"
#include "mechanics/PointerUser.h"
#include "platform/render/Screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using Mechanics::Pointer::Pointer;
using Mechanics::Pointer::PointerManager;

namespace {

// The main camera shows 5 units either way up from the origin on a 1080 x 1920 screen: 192 pixels a unit, the
// origin at pixel (540, 960). The pointers' parent rectangle covers the whole screen with its pivot at the centre.
constexpr float kPixelsPerUnit = 192;

class PointerTest : public MechanicsTest {
protected:
    /// A scene with the user at the origin and one target at the world point shown at local (x, y) of the parent
    /// rectangle; pointer fields override the template's.
    void Make(Vector2 targetLocal, const std::string& pointerFields = R"("offset": 0)", int targets = 1) {
        std::string targetObjects;
        for (int i = 0; i < targets; ++i)
            targetObjects += fmt::format(R"(, {{ "name": "Target{}", "position": [{}, {}], "components": [
                {{ "component": "Mechanics.Pointer.PointerTarget" }} ] }})",
                                         i, targetLocal.x / kPixelsPerUnit, targetLocal.y / kPixelsPerUnit + i);
        Load(R"({"objects": [
          { "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
              { "component": "Camera", "orthographicSize": 5 } ] },
          { "name": "Canvas", "components": [ { "component": "Canvas" } ], "children": [
              { "name": "Area", "components": [ { "component": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [0, 0] } ] } ] },
          { "name": "Pointers", "components": [ { "component": "Mechanics.Pointer.PointerManager",
              "pointerTemplate": {"template": "templates/Pointer.json"}, "parent": {"ref": "Canvas/Area"} } ] },
          { "name": "Bird", "components": [ { "component": "Mechanics.Pointer.PointerUser" } ] } )" +
             targetObjects + "]}");
        runtime.Frame(); // targets and the user register
        manager = PointerManager::current();
        ASSERT_EQ(manager->targets.size(), static_cast<size_t>(targets));
        fields = pointerFields;
    }

    /// Creates a pointer to the first target with the given fields; answers it before its first frame.
    Pointer& Create() {
        manager->CreatePointer(manager->targets[0].Get());
        SceneObject& area = Object("Canvas/Area");
        Pointer& p = *area.children().back()->GetComponent<Pointer>();
        // The template's values, then the test's, as scene data would set them on a template of its own.
        ReadFields(p);
        return p;
    }

    void ReadFields(Pointer& p) {
        const Json j = Json::parse("{" + fields + "}");
        if (j.contains("offset")) p.offset = j["offset"].get<float>();
        if (j.contains("lifeTime")) p.lifeTime = j["lifeTime"].get<float>();
        if (j.contains("useAnimation")) p.useAnimation = j["useAnimation"].get<bool>();
    }

    int LivePointers() { return Object("Canvas/Area").childCount(); }

    PointerManager* manager = nullptr;
    std::string fields;
};

TEST_F(PointerTest, APlaceBeyondTheRectangleIsPulledBackOntoItsBorderAlongTheLineFromTheCentre) {
    struct Case {
        Vector2 place;
        Vector2 clamped;
    };
    // r = 2.5 on y gives (120, 960) on the top edge; r = 1.25 on y, then r' = 2.4 on x, gives (540, 400).
    for (const Case c : {Case{{300, 2400}, {120, 960}}, Case{{1620, 1200}, {540, 400}}, Case{{-300, -2400}, {-120, -960}}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.place.x, c.place.y));
        Make(c.place);
        Pointer& p = Create();
        runtime.Frame();
        const Vector3 local = p.transform().localPosition();
        EXPECT_NEAR(local.x, c.clamped.x, 0.05);
        EXPECT_NEAR(local.y, c.clamped.y, 0.05);
        EXPECT_EQ(LivePointers(), 1);
    }
}

TEST_F(PointerTest, APlaceInsideOrOnTheBorderRemovesThePointerAtItsFirstFrame) {
    for (const Vector2 place : {Vector2{100, 100}, Vector2{0, 960}, Vector2{540, -960}}) {
        SCOPED_TRACE(fmt::format("{} {}", place.x, place.y));
        Make(place);
        Create();
        runtime.Frame();
        EXPECT_EQ(LivePointers(), 0);
        EXPECT_TRUE(manager->pointers.empty());
    }
}

// The canvas lays out in the reference's pixels while the camera answers the output's: on a half-size phone and on
// a taller one with more pixels, a target in view gets no pointer and one above the screen a pointer on the top edge.
TEST_F(PointerTest, ThePlaceIsInTheCanvasUnitsWhateverTheOutputsSize) {
    struct Case {
        Vector2 output;
        /// Canvas pixels per world unit: the camera shows 10 units of the canvas screen's height.
        float perUnit;
        float topEdge;
    };
    for (const Case c : {Case{{540, 960}, 192, 960}, Case{{1440, 3200}, 240, 1200}, Case{{1080, 1920}, 192, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.output.x, c.output.y));
        runtime.Provide(std::make_unique<Screen>(int(c.output.x), int(c.output.y)));
        // Make places targets by the reference's 192 pixels a unit.
        Make({0, 0.9f * c.topEdge / c.perUnit * kPixelsPerUnit});
        Create();
        runtime.Frame();
        EXPECT_EQ(LivePointers(), 0) << "the target is in view";

        Make({0, 1.5f * c.topEdge / c.perUnit * kPixelsPerUnit});
        Pointer& p = Create();
        runtime.Frame();
        ASSERT_EQ(LivePointers(), 1);
        EXPECT_NEAR(p.transform().localPosition().x, 0, 0.05);
        EXPECT_NEAR(p.transform().localPosition().y, c.topEdge, 0.05);
    }
}

TEST_F(PointerTest, TheArrowPointsFromTheUserToTheTargetBackedOffByOffsetAndTheIconStaysUpright) {
    Make({0, 2400}, R"("offset": 100)");
    Pointer& p = Create();
    SceneObject& icon = *p.gameObject().FindChild("Icon");
    runtime.Frame();
    EXPECT_NEAR(p.transform().eulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(p.transform().localPosition().y, 960, 0.05);
    // Target to the right of the user: the arrow turns a quarter clockwise, the icon does not.
    Object("Target0").transform().SetPosition({20, 0, 0});
    runtime.Frame();
    EXPECT_NEAR(p.transform().eulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(icon.transform().eulerAngles().z, 0, 1e-3);
    // 100 pixels short of the target, then clamped: still on the right edge at the user's height.
    EXPECT_NEAR(p.transform().localPosition().x, 540, 0.05);
    EXPECT_NEAR(p.transform().localPosition().y, 0, 0.05);
    // Target and user on one screen point: the arrow keeps its turn.
    Object("Bird").transform().SetPosition({20, 0, 0});
    runtime.Frame();
    EXPECT_NEAR(p.transform().eulerAngles().z, 270, 1e-3);
}

TEST_F(PointerTest, ALifetimePopsInAndOutOnScaledTimeThenRemovesThePointer) {
    Make({0, 2400}, R"("offset": 0, "lifeTime": 3, "useAnimation": true)");
    Pointer& p = Create();
    Transform& t = p.transform();
    runtime.Frame();
    EXPECT_LT(t.localScale().x, 0.1f);
    runtime.RunFrames(25); // 0.52 s
    EXPECT_NEAR(t.localScale().x, 1, 1e-4);
    runtime.RunFrames(100); // 2.52 s
    EXPECT_LT(t.localScale().x, 1);
    EXPECT_GT(t.localScale().x, 0.9f);
    runtime.RunFrames(23); // 2.98 s
    EXPECT_EQ(LivePointers(), 1);
    EXPECT_LT(t.localScale().x, 0.01f);
    runtime.RunFrames(2);
    EXPECT_EQ(LivePointers(), 0);
}

TEST_F(PointerTest, ALifetimeShorterThanThePopInPopsOutAtOnce) {
    Make({0, 2400}, R"("offset": 0, "lifeTime": 0.2, "useAnimation": true)");
    Pointer& p = Create();
    runtime.RunFrames(5);
    EXPECT_LT(p.transform().localScale().x, 0.5f);
    runtime.RunFrames(10);
    EXPECT_EQ(LivePointers(), 0);
}

TEST_F(PointerTest, CreatingForAllAgainReplacesThePointersAndLeavesOnePerTarget) {
    Make({0, 2400}, R"("offset": 0)", 2);
    manager->CreatePointersForAll();
    runtime.Frame();
    EXPECT_EQ(manager->pointers.size(), 2u);
    manager->CreatePointersForAll();
    runtime.Frame();
    EXPECT_EQ(LivePointers(), 2);
    ASSERT_EQ(manager->pointers.size(), 2u);
    EXPECT_NE(manager->pointers[0]->Target(), manager->pointers[1]->Target());
    // Two requests in one frame leave two pointers: the first has not registered yet.
    manager->CreatePointer(manager->targets[0].Get());
    manager->CreatePointer(manager->targets[0].Get());
    runtime.Frame();
    EXPECT_EQ(LivePointers(), 3);
    // A target that unregisters is left out of the next round.
    manager->targets[1]->UnRegisterTarget();
    EXPECT_EQ(manager->targets.size(), 1u);
}

} // namespace
