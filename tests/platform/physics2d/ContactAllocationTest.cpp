// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

#include "AllocationCount.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Takes every collision and trigger hook and reads the points, without allocating itself.
class PointReader : public Component {
public:
    void OnCollisionEnter2D(Collision2D& c) override { ++enters, points += c.contactCount(); }
    void OnCollisionStay2D(Collision2D& c) override { points += c.contactCount(); }
    void OnCollisionExit2D(Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    int enters = 0, exits = 0, points = 0;
};

class ContactAllocationTest : public PhysicsTest {};

// Boxes dropped on the ground and through a sensor again and again: pairs part and touch anew every cycle, and once
// the first cycles have sized the pools, whole cycles of steps allocate nothing.
TEST_F(ContactAllocationTest, PairsThatPartAndTouchAgainAllocateNothingOnceWarm) {
    Ground();
    SceneObject& sensor = Box("Sensor", {0, 1.5f}, {20, 0.5f}, false);
    sensor.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    sensor.AddComponent<PointReader>();
    std::vector<SceneObject*> boxes;
    std::vector<PointReader*> readers;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(&Box("Box" + std::to_string(i), {i * 1.5f - 4, 3}));
        readers.push_back(&boxes.back()->AddComponent<PointReader>());
    }
    const auto cycle = [&] {
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->transform().SetPosition({static_cast<float>(i) * 1.5f - 4, 3});
            boxes[i]->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
        }
        runtime.RunFrames(60);
    };
    cycle();
    cycle();
    const int entersBefore = readers[0]->enters;
    if (!Perch::AllocationCountAvailable()) GTEST_SKIP() << "allocations are not counted in this build";
    const uint64_t before = Perch::AllocationCount();
    for (int i = 0; i < 3; ++i) cycle();
    EXPECT_EQ(Perch::AllocationCount() - before, 0u);
    // Each cycle the box met the sensor and the ground anew.
    EXPECT_EQ(readers[0]->enters - entersBefore, 6);
    EXPECT_GT(readers[0]->points, 0);
}

} // namespace
