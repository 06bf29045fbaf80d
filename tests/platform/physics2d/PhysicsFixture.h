// SPDX-License-Identifier: MIT
#pragma once

#include "support/Recorder.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <string>
#include <vector>

namespace Engine::Testing {

/// Counts the contact hooks it receives and keeps the last collision record and a log of "Hook:other".
class ContactCounter : public Component {
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int enter = 0, stay = 0, exit = 0;
    Collision2D lastEnter;
    std::vector<std::string> log;

    void OnTriggerEnter2D(Collider2D& o) override { ++triggerEnter, Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D& o) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D& o) override { ++triggerExit, Note("TriggerExit", o); }
    void OnCollisionEnter2D(Collision2D& c) override {
        ++enter;
        lastEnter = c;
        Note("Enter", *c.collider);
    }
    void OnCollisionStay2D(Collision2D&) override { ++stay; }
    void OnCollisionExit2D(Collision2D& c) override { ++exit, Note("Exit", *c.collider); }

private:
    void Note(const char* hook, Collider2D& other) { log.push_back(std::string(hook) + ":" + other.name()); }
};

/// A runtime whose frames last exactly one fixed step (0.02 s), with helpers to place boxes.
class PhysicsTest : public RuntimeTest {
protected:
    PhysicsTest() {
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
        world = &runtime.Provide(std::make_unique<PhysicsWorld>());
    }

    /// A box collider of size at position; with a body of the given type unless isStatic.
    SceneObject& Box(const std::string& name, Vector2 position, Vector2 size = {1, 1}, bool withBody = true,
                     RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        SceneObject& o = runtime.CreateObject(name);
        o.transform().SetPosition(position);
        if (withBody) o.AddComponent<Rigidbody2D>().SetBodyType(type);
        o.AddComponent<BoxCollider2D>().SetSize(size);
        return o;
    }
    /// Static ground 20 m wide whose top is at y = 0.
    SceneObject& Ground() { return Box("Ground", {0, -0.5f}, {20, 1}, false); }

    PhysicsWorld* world = nullptr;
};

} // namespace Engine::Testing
