// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/ContactPairPool.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

class Collider2D;
class Component;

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
    /// Notes whether a collider's object (or its body's) has components that may take contact hooks.
    static void RefreshReceivers(Collider2D& c);
    /// Whether a component was added or destroyed since the last call; the world refreshes every collider's
    /// receivers before a step when it answers true.
    bool ReceiversChanged();
    /// A component was destroyed: pointers held across a hook are checked again before use.
    void NoteDestroyed() { ++destroyed_; }
    /// Collider pairs touching now (as of the last dispatch or begin).
    size_t TouchingPairs() const;
    /// Reads the touching points between a record's own and incoming colliders from the world: only their
    /// count, or the points too. For Collision2D, on first access during a hook.
    static void ReadContacts(const Collision2D& record, bool points);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a; // the earlier created of the two
        Ref<Collider2D> b;
        // Raw twins of a and b for the per-step scan: a collider ends its pairs (ExitAll) before it leaves the world.
        Collider2D* ca = nullptr;
        Collider2D* cb = nullptr;
        int fixtureContacts = 0; // touching Box2D contacts between the two; a polygon pair may have several
        bool touching = false;   // as last dispatched
        bool trigger = false;
        bool dead = false;       // ended by ExitAll; erased at the next dispatch
        Vector2 enterVelocity;   // a's body velocity minus b's, taken before the step's solve
        // Stays between bodies that sleep do not change: each side's record is kept and handed out again.
        bool cachedA = false;
        bool cachedB = false;
        std::array<Collision2D, 2> cache; // [0] for a's side, [1] for b's; unused by triggers
    };
    enum class Kind { Enter, Stay, Exit };
    // An exit outlives its pair, so it holds the colliders by ref.
    struct Exit {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };

    // One kind of hook for both sides of a pair. The raw colliders are good until a hook destroys one, which
    // the refs tell.
    struct Delivery {
        Kind kind;
        const Ref<Collider2D>& a;
        const Ref<Collider2D>& b;
        Collider2D* ca;
        Collider2D* cb;
        bool trigger;
        Pair* pair;           // null for an exit, whose pair may be gone
        Collision2D* records; // [0] for a's side, [1] for b's; null for a trigger
    };

    static bool HasReceivers(Collider2D& c);
    void DeliverPair(Kind kind, Pair& pair);
    void DeliverExit(const Exit& e);
    /// Runs one side's hooks; true when a hook destroyed one of the two colliders.
    bool DeliverSide(const Delivery& d, bool selfIsA);
    /// Appends the components of self's object, then those of its body's object, to receivers_.
    void CollectReceivers(Collider2D& self);
    static void RunTriggerHook(Kind kind, Component& c, Collider2D& incoming);
    static void RunCollisionHook(Kind kind, Component& c, Collision2D& record);
    static bool Resting(const Collider2D& a, const Collider2D& b);
    static void FillCollision(Collision2D& out, Collider2D& self, Collider2D& incoming, const Pair* enterPair, bool selfIsA);

    using PairAllocator = ContactPairPool::Allocator<std::pair<const Key, Pair>>;
    // Declared before the map it serves, so it outlives the map's nodes.
    ContactPairPool pool_;
    std::map<Key, Pair, std::less<Key>, PairAllocator> pairs_{PairAllocator(&pool_)};
    std::vector<Exit> exits_;
    std::vector<Pair*> enters_;
    std::vector<Pair*> stays_;
    // The receivers of the deliveries running, innermost last: a hook may start another delivery (an exit).
    std::vector<Ref<Component>> receivers_;
    // Records in the hands of running hooks whose points are not read yet; they are read before a contact goes.
    std::vector<const Collision2D*> handedOut_;
    uint64_t destroyed_ = 0;
    // The component creation counter and destroyed_ when every collider's receivers were last refreshed.
    uint64_t refreshedSequence_ = UINT64_MAX;
    uint64_t refreshedDestroyed_ = 0;
};

} // namespace Engine
