// SPDX-License-Identifier: MIT
#pragma once

#include "core/Ref.h"
#include "core/math/Vector2.h"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

class Collider2D;
class Collision2D;

/// Follows which collider pairs touch. Box2D reports begins and ends during the step (and when fixtures go);
/// they are only counted here, and the hooks run after the step: exits, then enters, then stays, each in the
/// order of the pair's collider creation sequences.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Runs the hooks for what changed in the step just taken and the stays of pairs still touching.
    void Dispatch();
    /// Ends every contact of a collider leaving the world: exits run now, while both colliders still exist.
    void ExitAll(const Collider2D& collider);
    /// Collider pairs touching now (as of the last dispatch or begin).
    size_t TouchingPairs() const;

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a; // the earlier created of the two
        Ref<Collider2D> b;
        int fixtureContacts = 0; // touching Box2D contacts between the two; a polygon pair may have several
        bool touching = false;   // as last dispatched
        bool trigger = false;
        bool dead = false;       // ended by ExitAll; erased at the next dispatch
        Vector2 enterVelocity;   // a's body velocity minus b's, taken before the step's solve
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        const Pair* pair; // null for exits, whose pair is already gone
        bool trigger;
    };

    static bool HasReceivers(Collider2D& c);
    static void Deliver(Kind kind, const Event& e);
    static void DeliverSide(Kind kind, Collider2D& self, Collider2D& incoming, bool trigger, const Pair* pair, bool selfIsA);
    static void FillCollision(Collision2D& out, Collider2D& self, Collider2D& incoming, const Pair* pair, bool selfIsA);

    std::map<Key, Pair> pairs_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    std::vector<Event> stays_;
};

} // namespace Engine
