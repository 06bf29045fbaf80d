// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "animation/MovingKeys.h"
#include "animation/MovingPath.h"
#include "animation/RotationKeys.h"
#include "core/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Checks motion driven by keys: paths built from child points, and lists of turns or moves that
// run one after another on a target. Scenes come from inline JSON and time moves in fixed steps
// through Frame and Advance, so positions, angles and key ends can be worked out by hand. Where
// the moment of a key's end matters, a listener on its OnComplete records the target's pose right
// then.
class KeyedMotionTest : public SceneTest {
protected:
    KeyedMotionTest() : SceneTest(0.05) {}

    // The object must exist in the loaded scene, as the lookup is not checked.
    Transform& At(const std::string& path) { return runtime.scenes().FindObject(path)->transform(); }
    /// The rotation about z in degrees, in (-180, 180].
    float Angle(const std::string& path) {
        // Euler angles come back as 0 to 360, so 270 becomes -90 while 180 stays 180.
        const float z = At(path).eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// Children are taken in order, and MPn is inserted as the n-th point of those accepted so far. It
// fails when n is below 1 or would leave a gap, and a failed child is skipped with one error.
TEST_F(KeyedMotionTest, PathPointsAreNumberedAmongThoseBeforeThem) {
    struct Case {
        std::vector<std::string> children;
        std::vector<float> pathX;  // each child stands at x = its index + 1
        int errors;
    };
    // MP2 comes first with no point before it and fails, MP1 is accepted, and MP3 fails because
    // one point allows at most number 2. With two MP1 the later goes in front, giving 2, 1. Point1
    // lacks the prefix and is passed over without an error, while spaces around a number and a
    // plus sign are accepted. MP-1 and a number too large for an int are errors.
    for (const Case& c : {Case{{"MP2", "MP1", "MP3"}, {2}, 2}, Case{{"MP1", "MP1"}, {2, 1}, 0},
                          Case{{"MP1", "MP2", "MP3"}, {1, 2, 3}, 0}, Case{{"MPx", "MP", "MP0", "Point1", "MP 1 "}, {5}, 3},
                          Case{{"MP1", "MP-1", "MP+2", "MP99999999999"}, {1, 3}, 2}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.children, " ")));
        std::string children;
        // The x of each child tells which one it was, so pathX checks both the choice and the
        // order of the points.
        for (size_t i = 0; i < c.children.size(); ++i)
            children += fmt::format(R"({}{{"name": "{}", "position": [{}, 0, 0]}})", i ? ", " : "", c.children[i], i + 1);
        Load(fmt::format(R"({{"objects": [{{"name": "Bird"}}, {{"name": "Path", "children": [{}],
            "components": [{{"component": "Animations.MovingPath", "target": {{"ref": "Bird"}}}}]}}]}})", children));
        // The points are read in the frame that follows, so the errors counted below all come
        // after this.
        log.Clear();
        runtime.Frame();
        std::vector<float> xs;
        for (const Vector3& p : Get<Animations::MovingPath>("Path").positions()) xs.push_back(p.x);
        EXPECT_EQ(xs, c.pathX);
        EXPECT_EQ(log.Texts(LogKind::Error), std::vector<std::string>(static_cast<size_t>(c.errors), "Invalid MP-Point name format"));
    }
}

TEST_F(KeyedMotionTest, APathRestartsFromItsStartOrGoesBackWithYoyo) {
    // From (0, 0) through (4, 0) and (4, 4): 8 units a second.
    for (bool yoyo : {false, true}) {
        SCOPED_TRACE(yoyo);
        Load(fmt::format(R"({{"objects": [{{"name": "Bird"}}, {{"name": "Path",
            "children": [{{"name": "MP1", "position": [4, 0, 0]}}, {{"name": "MP2", "position": [4, 4, 0]}}],
            "components": [{{"component": "Animations.MovingPath", "completeTime": 1, "yoyo": {},
                             "target": {{"ref": "Bird"}}}}]}}]}})",
                         yoyo));
        runtime.Frame();
        // The frame before has used 0.05 s, which makes 0.5 s: 4 of the path's 8 units. The first
        // leg starts where Bird stands, not at MP1.
        Advance(0.45);
        EXPECT_NEAR(At("Bird").position().x, 4, 1e-3) << "half way: the first corner";
        // Now at 1.25 s, so the first pass is over and the second has run for 0.25 s.
        Advance(0.75);
        const Vector3 p = At("Bird").position();
        // A quarter into the second pass: 2 units from the start, or 2 units back from the end.
        if (yoyo) EXPECT_NEAR(p.y, 2, 1e-3);
        else EXPECT_NEAR(p.x, 2, 1e-3);
    }
}

// A key turns by its angle from where the target is, not to that angle. Turns of 90 and -90
// therefore swing between 90 and 0, while a single 45 repeated goes on to 90, 135 and 180.
TEST_F(KeyedMotionTest, RotationKeysAddTheirTurnsToWhereTheTargetStands) {
    struct Case {
        std::string keys;
        std::vector<float> angles;  // at the end of each key, in turn
    };
    for (const Case& c : {Case{R"({"angle": 90, "time": 1}, {"angle": -90, "time": 1})", {90, 0, 90, 0}},
                          Case{R"({"angle": 45, "time": 1})", {45, 90, 135, 180}}}) {
        SCOPED_TRACE(c.keys);
        Load(fmt::format(R"({{"objects": [{{"name": "Platform"}}, {{"name": "Rocker", "components": [
            {{"component": "Animations.RotationKeys", "target": {{"ref": "Platform"}}, "keys": [{}]}}]}}]}})",
                         c.keys));
        std::vector<float> ends;
        // Taken by reference so the listener lands on the component's own keys. The absolute value
        // is recorded because a half turn may read as 180 or as -180 after rounding.
        for (auto& key : Get<Animations::RotationKeys>("Rocker").keys)
            key.OnComplete.AddListener(nullptr, [&] { ends.push_back(std::abs(Angle("Platform"))); });
        // Key ends fall at 1, 2, 3 and 4 s; the extra half second keeps clear of both the fourth
        // and a fifth.
        Advance(4.5);
        ASSERT_EQ(ends.size(), c.angles.size());
        for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.angles[i], 1e-3) << "key end " << i;
    }
}

// Each turn has to apply its own change per frame. If it set an angle worked out from its start,
// the later one would overwrite the other and the sum would be lost.
TEST_F(KeyedMotionTest, OverlappingTurnsOnOneTargetAddUp) {
    Load(R"({"objects": [{"name": "Platform", "rotation": 10}]})");
    Animations::RotationKey a, b;
    a.angle = 30;
    a.time = 1;
    b.angle = 50;
    b.time = 0.5f;
    b.delay = 0.25f;
    a.Do(At("Platform"));
    b.Do(At("Platform"));
    // a is half way, and b, which runs from 0.25 to 0.75 s, is half way too. On its own a would
    // have reached 10 + 15, so anything clearly above that is b's share.
    Advance(0.5);
    EXPECT_GT(Angle("Platform"), 10 + 15 + 1) << "both turn at once";
    Advance(1);
    EXPECT_NEAR(Angle("Platform"), 10 + 30 + 50, 1e-3);
}

TEST_F(KeyedMotionTest, MovingKeysCycleAndReadEachPointWhenItsKeyStarts) {
    Load(R"({"objects": [{"name": "Box"}, {"name": "P", "position": [2, 0, 0]}, {"name": "Q", "position": [0, 2, 0]},
        {"name": "Mover", "components": [{"component": "Animations.MovingKeys", "target": {"ref": "Box"}, "keys": [
            {"point": {"ref": "P"}, "time": 1}, {"point": {"ref": "Q"}, "time": 1, "delay": 0.5, "ease": "InOutSine"}]}]}]})");
    auto& mover = Get<Animations::MovingKeys>("Mover");
    std::vector<Vector3> ends;
    for (auto& key : mover.keys) key.OnComplete.AddListener(nullptr, [&] { ends.push_back(At("Box").position()); });
    runtime.Frame();
    Advance(0.5);
    // Moved while the key to P is still running. Had the points been read at the start, the second
    // end would be at (0, 2, 0).
    At("Q").SetPosition({0, 6, 0});
    Advance(1.5);
    EXPECT_EQ(mover.currentKeyID, 1);
    // About 4.5 s in all. The ends come near 1, 2.5 (after the delay of 0.5) and 3.5 s, and the
    // next not before 5 s, hence three.
    Advance(2.5);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(ends[0], {2, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(Vector3::Distance(ends[1], {0, 6, 0}), 0, 1e-4) << "Q where it stood when its key began";
    EXPECT_NEAR(Vector3::Distance(ends[2], {2, 0, 0}), 0, 1e-4) << "after the last key the first";
}

// An empty list and a currentKeyID just past the end or below zero all mean that no key runs; the
// index is not wrapped or clamped to a valid one.
TEST_F(KeyedMotionTest, KeysWithNothingToRunLeaveTheTargetAlone) {
    for (const std::string fields : {R"("keys": [])", R"("keys": [{"angle": 90, "time": 1}], "currentKeyID": 1)",
                                     R"("keys": [{"angle": 90, "time": 1}], "currentKeyID": -1)"}) {
        SCOPED_TRACE(fields);
        Load(fmt::format(R"({{"objects": [{{"name": "Platform"}}, {{"name": "Rocker", "components": [
            {{"component": "Animations.RotationKeys", "target": {{"ref": "Platform"}}, {}}}]}}]}})",
                         fields));
        // Had the key run, two turns of 90 would leave the platform near 180 by now, so 0 cannot
        // come about by chance.
        Advance(2);
        EXPECT_NEAR(Angle("Platform"), 0, 1e-4);
    }
}

} // namespace
