// SPDX-License-Identifier: MIT
#include "platform/physics2d/ContactTracker.h"

#include "core/Sequence.h"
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
    Collision2D* cache = p.trigger ? nullptr : p.cache.data();
    if (DeliverSide(kind, *p.ca, *p.cb, p.a, p.b, p.trigger, &p, cache, true)) return;
    if (p.dead) return;
    DeliverSide(kind, *p.cb, *p.ca, p.b, p.a, p.trigger, &p, cache ? cache + 1 : nullptr, false);
}

void ContactTracker::DeliverExit(const Exit& e) {
    // An exit's colliders may have gone, so its refs are asked.
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) return;
    Collision2D record;
    if (DeliverSide(Kind::Exit, *a, *b, e.a, e.b, e.trigger, nullptr, &record, true)) return;
    DeliverSide(Kind::Exit, *b, *a, e.b, e.a, e.trigger, nullptr, &record, false);
}

bool ContactTracker::Resting(const Collider2D& a, const Collider2D& b) {
    for (const Collider2D* c : {&a, &b})
        if (c->fixtures_.empty() || c->fixtures_.front()->GetBody()->IsAwake()) return false;
    return true;
}

bool ContactTracker::DeliverSide(Kind kind, Collider2D& self, Collider2D& incoming, const Ref<Collider2D>& selfRef,
                                 const Ref<Collider2D>& incomingRef, bool trigger, Pair* pair, Collision2D* collision,
                                 bool selfIsA) {
    // Nothing was destroyed while the count stands, so the raw pointers below are still good; only a hook that
    // destroys at once (a synchronous scene load) makes them be checked through their refs.
    const uint64_t destroyedBefore = destroyed_;
    // While no component was added or destroyed since the step's refresh, the cached lists are the lists.
    const auto current = [&] { return destroyed_ == refreshedDestroyed_ && LastSequence() == refreshedSequence_; };
    const auto bodyReceivers = [&]() -> const std::vector<ContactReceivers::Entry>* {
        Rigidbody2D* rb = destroyed_ == destroyedBefore ? self.attachedBody_ : self.attachedRigidbody();
        if (!rb || &rb->gameObject() == &self.gameObject()) return nullptr;
        return current() ? &rb->receivers_.Cached() : &rb->receivers_.Of(rb->gameObject());
    };
    const auto& own = current() ? self.receivers_.Cached() : self.receivers_.Of(self.gameObject());
    if (own.empty()) {
        const auto* body = bodyReceivers();
        if (!body || body->empty()) return false;
    }
    bool gone = false;
    auto check = [&] {
        if (destroyed_ != destroyedBefore) gone = !selfRef || !incomingRef;
    };
    bool* cachedFlag = pair ? (selfIsA ? &pair->cachedA : &pair->cachedB) : nullptr;
    bool filled = false;
    if (pair && collision) {
        // Sleeping (or static) bodies keep their contacts exactly, so last step's record still holds.
        if (kind == Kind::Stay && *cachedFlag && Resting(self, incoming)) filled = true;
        else *cachedFlag = false;
    }
    // The record is out while the hooks run, so a hook that changes the world makes it read its points first.
    bool handedOut = false;
    auto run = [&](const std::vector<ContactReceivers::Entry>& list) {
        // By index: a hook may add components, which rebuilds the list in place.
        for (size_t i = 0; i < list.size() && !gone; ++i) {
            Component* c = destroyed_ == destroyedBefore ? list[i].component : list[i].ref.Get();
            if (!c || !c->isLive()) continue;
            if (trigger) {
                switch (kind) {
                case Kind::Enter: c->OnTriggerEnter2D(incoming); break;
                case Kind::Stay: c->OnTriggerStay2D(incoming); break;
                case Kind::Exit: c->OnTriggerExit2D(incoming); break;
                }
                check();
                continue;
            }
            if (!filled) {
                FillCollision(*collision, self, incoming, kind == Kind::Enter ? pair : nullptr, selfIsA);
                filled = true;
                if (cachedFlag && kind == Kind::Stay) *cachedFlag = true;
            }
            if (!handedOut && collision->filled_ != Collision2D::Filled::Points) {
                handedOut_.push_back(collision);
                handedOut = true;
            }
            switch (kind) {
            case Kind::Enter: c->OnCollisionEnter2D(*collision); break;
            case Kind::Stay: c->OnCollisionStay2D(*collision); break;
            case Kind::Exit: c->OnCollisionExit2D(*collision); break;
            }
            check();
        }
    };
    run(own);
    if (!gone)
        if (const auto* body = bodyReceivers()) run(*body);
    // Nested deliveries (exits run from inside a hook) hand out and take back their records in stack order.
    if (handedOut) handedOut_.pop_back();
    return gone;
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
