// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/registry/TypeRegistry.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Fills an empty TypeRegistry through RegisterPhysicsTypes, then looks up each component by name
// and its fields by name. The field lists name what must be present; a further field on a type
// does not fail the test.
TEST(PhysicsTypesTest, EveryComponentIsRegisteredWithItsFields) {
    TypeRegistry registry;
    RegisterPhysicsTypes(registry);
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    } cases[] = {
        {"Rigidbody2D", {"bodyType", "simulated", "gravityScale", "mass", "linearDrag", "angularDrag", "freezeRotation"}},
        {"BoxCollider2D", {"size", "offset", "isTrigger", "friction", "bounciness"}},
        {"CircleCollider2D", {"radius", "offset"}},
        {"PolygonCollider2D", {"points", "isTrigger"}},
        {"EdgeCollider2D", {"points", "bounciness"}},
        {"ParticleEmitter2D", {"rate", "burstCount", "lifetime", "speed", "spreadAngle", "gravityScale", "collisionMask"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* t = registry.Find(c.type);
        // An assertion that ends the test, because t is dereferenced on the next lines.
        ASSERT_NE(t, nullptr) << c.type;
        EXPECT_TRUE(t->createComponent) << c.type;
        for (const char* f : c.fields) EXPECT_NE(t->FindField(f), nullptr) << c.type << "." << f;
    }
    // Found through FindProperty rather than FindField, unlike the names in the table.
    EXPECT_NE(registry.Find("Rigidbody2D")->FindProperty("angularVelocity"), nullptr);
    // The vectors compare in order, so the sequence of the names matters as well as their
    // spelling.
    EXPECT_EQ(ValueTypeOf<RigidbodyType2D>().EnumNames(), (std::vector<std::string>{"Dynamic", "Kinematic", "Static"}));
}

} // namespace
