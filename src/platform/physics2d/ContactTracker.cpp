// SPDX-License-Identifier: MIT
#include "platform/physics2d/ContactTracker.h"

#include "core/object/Sequence.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine {

namespace {

// The velocity of a collider's body; zero for a static collider.
Vector2 BodyVelocity(const Rigidbody2D* rb) {
    if (!rb || !rb->body()) return {};
    const b2Vec2 v = rb->body()->GetLinearVelocity();
    return {v.x, v.y};
}

} // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = Collider2D::FromFixture(fa);
    Collider2D* cb = Collider2D::FromFixture(fb);
    if (!ca || !cb) return;
    if (ca->sequence() > cb->sequence()) {
        std::swap(ca, cb);
        std::swap(fa, fb);
    }
    auto [it, inserted] = pairs_.try_emplace(Key{ca->sequence(), cb->sequence()});
    Pair& p = it->second;
    if (inserted || p.dead) {
        p = Pair{};
        p.a = ca;
        p.b = cb;
        p.ca = ca;
        p.cb = cb;
    }
    p.trigger = ca->isTrigger() || cb->isTrigger();
    // Begins come before the step's solve, so these are the velocities of the impact itself.
    if (p.fixtureContacts++ == 0 && !p.touching) p.enterVelocity = BodyVelocity(ca->attachedRigidbody()) - BodyVelocity(cb->attachedRigidbody());
}

void ContactTracker::EndContact(b2Contact* contact) {
    // A hook is changing the world under records it holds: they take their points while the contact still exists.
    for (const Collision2D* r : handedOut_) r->Require(Collision2D::Filled::Points);
    const Collider2D* ca = Collider2D::FromFixture(contact->GetFixtureA());
    const Collider2D* cb = Collider2D::FromFixture(contact->GetFixtureB());
    if (!ca || !cb) return;
    if (ca->sequence() > cb->sequence()) std::swap(ca, cb);
    auto it = pairs_.find(Key{ca->sequence(), cb->sequence()});
    if (it == pairs_.end() || it->second.dead) return;
    if (it->second.fixtureContacts > 0) --it->second.fixtureContacts;
}

void ContactTracker::RefreshReceivers(Collider2D& c) { c.wantsContacts_ = HasReceivers(c); }

bool ContactTracker::ReceiversChanged() {
    const uint64_t seq = LastSequence();
    if (seq == refreshedSequence_ && destroyed_ == refreshedDestroyed_) return false;
    refreshedSequence_ = seq;
    refreshedDestroyed_ = destroyed_;
    return true;
}

bool ContactTracker::HasReceivers(Collider2D& c) {
    if (!c.receivers_.Of(c.gameObject()).empty()) return true;
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb && &rb->gameObject() != &c.gameObject() && !rb->receivers_.Of(rb->gameObject()).empty();
}

void ContactTracker::Dispatch() {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.dead) {
            it = pairs_.erase(it);
            continue;
        }
        const bool wanted = p.ca->wantsContacts_ || p.cb->wantsContacts_;
        if (p.fixtureContacts == 0) {
            if (p.touching && wanted) exits_.push_back({p.a, p.b, p.trigger});
            it = pairs_.erase(it);
            continue;
        }
        if (wanted) (p.touching ? stays_ : enters_).push_back(&p);
        p.touching = true;
        ++it;
    }
    // Nodes of a std::map stay put, and only this pass erases them, so the pair pointers hold while hooks run.
    for (const Exit& e : exits_) DeliverExit(e);
    for (Pair* p : enters_)
        if (!p->dead) DeliverPair(Kind::Enter, *p);
    for (Pair* p : stays_)
        if (!p->dead) DeliverPair(Kind::Stay, *p);
}

void ContactTracker::ExitAll(const Collider2D& collider) {
    const uint64_t seq = collider.sequence();
    std::vector<Exit> out;
    for (auto& [key, p] : pairs_) {
        if (p.dead || (key.first != seq && key.second != seq)) continue;
        if (p.touching) out.push_back({p.a, p.b, p.trigger});
        p.dead = true;
        p.touching = false;
        p.fixtureContacts = 0;
    }
    for (const Exit& e : out) DeliverExit(e);
}

size_t ContactTracker::TouchingPairs() const {
    size_t n = 0;
    for (const auto& [key, p] : pairs_)
        if (!p.dead && p.fixtureContacts > 0) ++n;
    return n;
}

void ContactTracker::DeliverPair(Kind kind, Pair& p) {
    // A live pair's raw pointers are good: a collider ends its pairs before it leaves the world.
    const Delivery d{kind, p.a, p.b, p.ca, p.cb, p.trigger, &p, p.trigger ? nullptr : p.cache.data()};
    if (DeliverSide(d, true) || p.dead) return;
    DeliverSide(d, false);
}

void ContactTracker::DeliverExit(const Exit& e) {
    // An exit's colliders may have gone, so its refs are asked.
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) return;
    std::array<Collision2D, 2> records;
    const Delivery d{Kind::Exit, e.a, e.b, a, b, e.trigger, nullptr, e.trigger ? nullptr : records.data()};
    if (DeliverSide(d, true)) return;
    DeliverSide(d, false);
}

bool ContactTracker::Resting(const Collider2D& a, const Collider2D& b) {
    for (const Collider2D* c : {&a, &b})
        if (c->fixtures_.empty() || c->fixtures_.front()->GetBody()->IsAwake()) return false;
    return true;
}

void ContactTracker::CollectReceivers(Collider2D& self) {
    // While no component was added or destroyed since the step's refresh, the cached lists are the lists.
    const bool current = destroyed_ == refreshedDestroyed_ && LastSequence() == refreshedSequence_;
    const auto add = [&](ContactReceivers& r, const SceneObject& object) {
        for (const ContactReceivers::Entry& e : current ? r.Cached() : r.Of(object)) receivers_.push_back(e.ref);
    };
    add(self.receivers_, self.gameObject());
    Rigidbody2D* rb = current ? self.attachedBody_ : self.attachedRigidbody();
    if (rb && &rb->gameObject() != &self.gameObject()) add(rb->receivers_, rb->gameObject());
}

bool ContactTracker::DeliverSide(const Delivery& d, bool selfIsA) {
    Collider2D& self = selfIsA ? *d.ca : *d.cb;
    Collider2D& incoming = selfIsA ? *d.cb : *d.ca;
    const size_t first = receivers_.size();
    CollectReceivers(self);
    // Components added by a hook wait for the next delivery; destroyed ones are skipped through their refs.
    const size_t end = receivers_.size();
    if (first == end) return false;
    Collision2D* record = d.records ? d.records + (selfIsA ? 0 : 1) : nullptr;
    bool* cached = d.pair && record ? (selfIsA ? &d.pair->cachedA : &d.pair->cachedB) : nullptr;
    // Sleeping (or static) bodies keep their contacts exactly, so last step's record still holds.
    bool filled = d.kind == Kind::Stay && cached && *cached && Resting(self, incoming);
    if (cached && !filled) *cached = false;
    const uint64_t destroyedBefore = destroyed_;
    // The record is out while the hooks run, so a hook that changes the world makes it read its points first.
    bool handedOut = false;
    bool gone = false;
    // By index: a nested delivery appends to the list, which may move it.
    for (size_t i = first; i < end && !gone; ++i) {
        Component* c = receivers_[i].Get();
        if (!c || !c->isLive()) continue;
        if (d.trigger) {
            RunTriggerHook(d.kind, *c, incoming);
        } else {
            if (!filled) {
                FillCollision(*record, self, incoming, d.kind == Kind::Enter ? d.pair : nullptr, selfIsA);
                filled = true;
                if (cached && d.kind == Kind::Stay) *cached = true;
            }
            if (!handedOut && record->filled_ != Collision2D::Filled::Points) {
                handedOut_.push_back(record);
                handedOut = true;
            }
            RunCollisionHook(d.kind, *c, *record);
        }
        // Only a hook that destroys at once (a synchronous scene load) can take a collider from under us.
        if (destroyed_ != destroyedBefore) gone = !d.a || !d.b;
    }
    // Nested deliveries hand out and take back their records, and their receivers, in stack order.
    if (handedOut) handedOut_.pop_back();
    receivers_.erase(receivers_.begin() + static_cast<std::ptrdiff_t>(first), receivers_.end());
    return gone;
}

void ContactTracker::RunTriggerHook(Kind kind, Component& c, Collider2D& incoming) {
    switch (kind) {
    case Kind::Enter: c.OnTriggerEnter2D(incoming); break;
    case Kind::Stay: c.OnTriggerStay2D(incoming); break;
    case Kind::Exit: c.OnTriggerExit2D(incoming); break;
    }
}

void ContactTracker::RunCollisionHook(Kind kind, Component& c, Collision2D& record) {
    switch (kind) {
    case Kind::Enter: c.OnCollisionEnter2D(record); break;
    case Kind::Stay: c.OnCollisionStay2D(record); break;
    case Kind::Exit: c.OnCollisionExit2D(record); break;
    }
}

void ContactTracker::FillCollision(Collision2D& out, Collider2D& self, Collider2D& incoming, const Pair* enterPair, bool selfIsA) {
    out.collider = &incoming;
    out.rigidbody = incoming.attachedRigidbody();
    out.otherCollider = &self;
    out.otherRigidbody = self.attachedRigidbody();
    if (enterPair) out.relativeVelocity = selfIsA ? -enterPair->enterVelocity : enterPair->enterVelocity;
    else out.relativeVelocity = BodyVelocity(out.rigidbody) - BodyVelocity(out.otherRigidbody);
    out.filled_ = Collision2D::Filled::None;
    out.contactCount_ = 0;
}

void ContactTracker::ReadContacts(const Collision2D& record, bool points) {
    const Collider2D& self = *record.otherCollider;
    const Collider2D& incoming = *record.collider;
    int count = 0;
    b2Body* selfBody = self.fixtures_.empty() ? nullptr : self.fixtures_.front()->GetBody();
    for (b2ContactEdge* edge = selfBody ? selfBody->GetContactList() : nullptr; edge && count < Collision2D::kMaxContacts; edge = edge->next) {
        b2Contact* k = edge->contact;
        if (!k->IsTouching()) continue;
        const Collider2D* ca = Collider2D::FromFixture(k->GetFixtureA());
        const Collider2D* cb = Collider2D::FromFixture(k->GetFixtureB());
        bool selfA;
        if (ca == &self && cb == &incoming) selfA = true;
        else if (ca == &incoming && cb == &self) selfA = false;
        else continue;
        const int n = std::min(k->GetManifold()->pointCount, Collision2D::kMaxContacts - count);
        if (!points) {
            count += n;
            continue;
        }
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours points from the incoming collider towards self.
        const Vector2 normal = selfA ? Vector2{-wm.normal.x, -wm.normal.y} : Vector2{wm.normal.x, wm.normal.y};
        for (int i = 0; i < n; ++i) {
            ContactPoint2D& cp = record.contacts_[static_cast<size_t>(count++)];
            cp.point = {wm.points[i].x, wm.points[i].y};
            cp.normal = normal;
            cp.separation = wm.separations[i];
        }
    }
    record.contactCount_ = count;
    record.filled_ = points ? Collision2D::Filled::Points : Collision2D::Filled::Count;
}

} // namespace Engine
