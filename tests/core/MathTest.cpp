// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/time/DateTime.h"
#include "core/frame/Runtime.h"
#include "core/math/Quaternion.h"

#include <cmath>

using namespace Engine;

namespace {

// Checks rotations, transforms and dates against values worked out by hand. Float results are
// compared within a tolerance, angles more loosely than positions, and whole rotations go through
// SameRotation because different angles or signs can describe the same turn. The transform test
// needs a Runtime to own its objects; the quaternion and date tests work on plain values.
constexpr float kAngleTolerance = 1e-3f;

// The same rotation, whichever sign the quaternion carries.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // A quaternion and its negative turn vectors the same way, so a dot product near -1 counts as
    // equal too. This holds for unit quaternions.
    if (std::fabs(std::fabs(Quaternion::Dot(a, b)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(QuaternionTest, EulerAnglesReadBackEachInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Each angle is folded into one turn: 725 loses two turns and reads 5, and -30 reads 330. For
    // -0.00001, adding 360 in float rounds to exactly 360, so the result has to be folded once
    // more to give 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 360}, {0, 0, 0}},
        {{0, 0, -360}, {0, 0, 0}},
        {{0, 0, 725}, {0, 0, 5}},
        {{0, 0, -0.00001f}, {0, 0, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 200, 0}, {0, 200, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 300, 359}, {45, 300, 359}},
        {{0, 180, 180}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        SCOPED_TRACE(::testing::Message() << "in " << c.in.x << ", " << c.in.y << ", " << c.in.z);
        // The upper bound is strict: 360 itself has to read as 0.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectNear(e, c.out, kAngleTolerance);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

// With x at 90 or -90 degrees, y and z turn about the same axis, so many pairs of them give one
// rotation. The test therefore compares rotations and not the angles that went in.
TEST(QuaternionTest, EulerAtGimbalLockStillNamesTheSameRotation) {
    for (float x : {90.0f, -90.0f, 270.0f})
        for (float y : {0.0f, 40.0f, 300.0f})
            for (float z : {0.0f, 25.0f, 200.0f}) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.EulerAngles();
                SCOPED_TRACE(::testing::Message() << x << ", " << y << ", " << z);
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
                EXPECT_LT(e.y, 360.0f);
                EXPECT_GE(e.y, 0.0f);
            }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 90);
    // The rightmost factor acts first, so this product turns about z, then x, then y.
    const Quaternion composed = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(SameRotation(q, composed));
}

TEST(QuaternionTest, AngleAxisRotatesVectorsAndReadsBack) {
    ExpectNear(Quaternion::AngleAxis(90, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 1, 0});
    // The axis need not have length one; only its direction counts.
    ExpectNear(Quaternion::AngleAxis(90, {0, 0, 5}) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::AngleAxis(-90, {1, 0, 0}) * Vector3{0, 1, 0}, {0, 0, -1});
    // A zero axis has no direction, so the result is no rotation at all, compared exactly.
    EXPECT_EQ(Quaternion::AngleAxis(30, {0, 0, 0}), Quaternion::Identity());
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, {0, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120, kAngleTolerance);
    ExpectNear(axis, {0, 1, 0});
}

TEST(QuaternionTest, MultiplicationAppliesTheRightOperandFirst) {
    const Quaternion turnZ = Quaternion::AngleAxis(90, {0, 0, 1});
    const Quaternion turnX = Quaternion::AngleAxis(90, {1, 0, 0});
    const Vector3 v{1, 0, 0};
    ExpectNear((turnX * turnZ) * v, turnX * (turnZ * v));
    // turnZ takes x to y and turnX then takes y to z. In the other order turnX leaves x alone and
    // turnZ takes it to y.
    ExpectNear((turnX * turnZ) * v, {0, 0, 1});
    ExpectNear((turnZ * turnX) * v, {0, 1, 0});
    EXPECT_TRUE(SameRotation(turnZ * turnZ, Quaternion::Euler(0, 0, 180)));
    EXPECT_TRUE(SameRotation(turnZ * turnZ.Inverse(), Quaternion::Identity()));
}

TEST(QuaternionTest, SlerpHalfwayAndAlongTheShorterArc) {
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, Quaternion::Euler(0, 0, 90), 0.5f).EulerAngles().z, 45, kAngleTolerance);
    // 300 is 60 degrees backwards from 0, so halfway is 330 and not 150.
    EXPECT_NEAR(Quaternion::Slerp(a, Quaternion::Euler(0, 0, 300), 0.5f).EulerAngles().z, 330, kAngleTolerance);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10), 0.5f).EulerAngles().z, 0,
                kAngleTolerance);
    // A factor of 2 is clamped to 1, so the result stops at the end rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 0, 90), 2), Quaternion::Euler(0, 0, 90)));
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 0, 90)), 90, kAngleTolerance);
}

TEST(TransformMathTest, WorldAndLocalConvertUnderARotatedScaledParent) {
    Runtime runtime;
    SceneObject& parent = runtime.CreateObject("parent");
    SceneObject& child = runtime.CreateObject("child", &parent);
    Transform& p = parent.transform();
    Transform& c = child.transform();
    p.SetPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 1});
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalEulerAngles({0, 0, 30});

    // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent's (10,
    // 0, 0).
    ExpectNear(c.position(), {10, 2, 0});
    EXPECT_NEAR(c.eulerAngles().z, 120, kAngleTolerance);
    ExpectNear(c.lossyScale(), {2, 2, 1});
    ExpectNear(p.InverseTransformPoint(c.position()), c.localPosition());
    // Turning 0.5 by the child's 30 degrees gives about (0.433, 0.25). The parent's scale makes it
    // (0.866, 0.5) and its turn (-0.5, 0.866), which is added to the child's position (10, 2).
    ExpectNear(c.TransformPoint({0.5f, 0, 0}), {9.5f, 2 + std::sqrt(3.0f) / 2, 0});

    c.SetPosition({4, 6, 0});
    // The way back: (4, 6) less (10, 0) is (-6, 6), turned by -90 degrees is (6, 6), and halved is
    // (3, 3).
    ExpectNear(c.localPosition(), {3, 3, 0});
    c.SetRotation(Quaternion::Euler(0, 0, 45));
    // 45 in the world less the parent's 90 is -45, which reads as 315.
    EXPECT_NEAR(c.localEulerAngles().z, 315, kAngleTolerance);
    ExpectNear(c.position(), {4, 6, 0});
}

TEST(DateTimeTest, IsoTextRoundTrips) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A missing time means midnight, a space may stand for the T, and the output has three
    // decimals even for times before 1970.
    const Case cases[] = {
        {"2024-02-29T23:59:59.999", "2024-02-29T23:59:59.999"},
        {"1970-01-01", "1970-01-01T00:00:00.000"},
        {"1969-12-31T23:59:59.5", "1969-12-31T23:59:59.500"},
        {"2000-03-01 08:05", "2000-03-01T08:05:00.000"},
        {"2100-12-31T12:00:00", "2100-12-31T12:00:00.000"},
    };
    for (const Case& c : cases) {
        const auto t = DateTime::ParseIso(c.in);
        ASSERT_TRUE(t.has_value()) << c.in;
        EXPECT_EQ(t->ToIso(), c.out);
        EXPECT_EQ(DateTime::ParseIso(t->ToIso()), t);
    }
    // Days are checked against the month and leap year. "nan" and "inf" are listed because common
    // number parsers accept them as floating point values.
    for (const char* bad : {"", "2024", "2024-13-01", "2024-01-01X10:00", "2024-01-01T10", "2024-01-01T25:00",
                            "2026-02-30T10:00:00", "2023-02-29", "2024-04-31", "2026-01-01T10:00:nan", "2026-01-01T10:00:inf",
                            "2026-01-01T10:00:00junk", "2026-01-01junk"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
    // 2024 is a leap year, so February 29 lies between the two dates and makes them two days
    // apart.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).SecondsSince(DateTime::FromParts(2024, 2, 28)), 2 * 86400.0);
}

} // namespace
