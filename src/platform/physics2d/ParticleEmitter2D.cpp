// SPDX-License-Identifier: MIT
#include "platform/physics2d/ParticleEmitter2D.h"

#include "core/time/Time.h"
#include "core/math/Mathf.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/ContentLimits.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

// Emits particles in a cone around the object's up direction and moves them on the fixed step,
// with a line cast along each one's path. A burst on enable, the steady rate and direct calls all
// go through Emit, which holds the shared particle list to its limit. FixedUpdate emits first,
// then ages, moves and removes particles, and reports hits to the object's components once the
// pass is over.
void ParticleEmitter2D::OnEnable() {
    if (burstCount_ > 0) Emit(burstCount_);
}

void ParticleEmitter2D::Emit(int count) {
    // Beyond the limit a burst or a rate only costs memory and raycasts: the emitter stays full instead.
    count = std::min(count, ContentLimits::kParticlesPerEmitter - particleCount());
    const Vector2 origin = transform().position().xy();
    const Vector2 up = transform().up().xy().Normalized();
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    for (int i = 0; i < count; ++i) {
        const float a = spread(random_) * spreadAngle_ * Mathf::Deg2Rad;
        const float c = std::cos(a);
        const float s = std::sin(a);
        // Rotates up by the angle a. A spread of 30 degrees gives angles from -15 to 15, since the
        // random factor runs from -0.5 to 0.5.
        const Vector2 dir{c * up.x - s * up.y, s * up.x + c * up.y};
        particles_.push_back({origin, dir * speed_, 0});
    }
}

void ParticleEmitter2D::FixedUpdate() {
    const float dt = Time::deltaTime();
    if (rate_ > 0) {
        // Carries the fraction of a particle over between steps: at a rate of 10 and a step of
        // 0.02 s the debt grows by 0.2, so about every fifth step emits one. The cap keeps the
        // cast to int in range however large the rate is.
        emitDebt_ = std::min(emitDebt_ + rate_ * dt, float(ContentLimits::kParticlesPerEmitter));
        const int n = static_cast<int>(emitDebt_);
        // The whole part is paid off even when Emit has no room for it, so a full emitter does not
        // save up a burst for later.
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    PhysicsWorld* world = Service<PhysicsWorld>();
    if (!world) return;
    const Vector2 g = world->gravity() * gravityScale_;
    std::vector<Ref<SceneObject>> hits;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        const Vector2 from = p.position;
        // Velocity changes before position, so this step's gravity already bends the path that is
        // cast below.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        // A particle flung beyond the physics extent is gone: no raycast can follow it there.
        const float reach = ContentLimits::kPhysicsExtent;
        // Written as a negated "within reach" test so that a NaN coordinate, which fails every
        // comparison, also ends the particle.
        bool dies = p.age >= lifetime_ || !(std::fabs(p.position.x) <= reach && std::fabs(p.position.y) <= reach);
        if (!dies)
            if (RaycastHit2D hit = world->Linecast(from, p.position, collisionMask_, false, &gameObject())) {
                hits.emplace_back(&hit.collider->gameObject());
                dies = true;
            }
        if (dies) {
            // Fills the gap with the last particle, which avoids shifting the rest but does not
            // keep their order. The index stays put because the particle moved here has not been
            // stepped yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    // Hooks run after the pass, so one that emits or disables this emitter cannot disturb it.
    const Ref<SceneObject> self(&gameObject());
    // Two particles striking the same object in one step make two entries, so the hooks run twice
    // for it. Both refs are asked again for each entry, as an earlier hook may have destroyed
    // either object.
    for (const Ref<SceneObject>& h : hits) {
        SceneObject* other = h.Get();
        if (!other || !self) continue;
        const auto& comps = self->components();
        // Goes by index and reads the size each time, because a hook may add components and move
        // the list's storage.
        for (size_t k = 0; k < comps.size(); ++k)
            if (comps[k]->isLive()) comps[k]->OnParticleCollision(*other);
    }
}

void ParticleEmitter2D::Describe(TypeBuilder<ParticleEmitter2D>& t) {
    t.Field("rate", &ParticleEmitter2D::rate_).Doc("Particles per second while live, default 10; 0 emits none");
    t.Field("burstCount", &ParticleEmitter2D::burstCount_).Doc("Particles emitted at once whenever the emitter becomes live, default 0");
    t.Field("lifetime", &ParticleEmitter2D::lifetime_).Doc("Seconds a particle lives, default 2");
    t.Field("speed", &ParticleEmitter2D::speed_).Doc("Metres per second at emission, default 5");
    t.Field("spreadAngle", &ParticleEmitter2D::spreadAngle_).Doc("Full cone in degrees around the object's up direction, default 30");
    t.Field("gravityScale", &ParticleEmitter2D::gravityScale_).Doc("Multiplier of the world's gravity, default 1");
    t.Field("collisionMask", &ParticleEmitter2D::collisionMask_).Doc("Layers the particles collide with, default all");
    t.CheckLoad([](const ParticleEmitter2D& e, std::vector<ContentProblem>& faults) {
        const int limit = ContentLimits::kParticlesPerEmitter;
        if (e.burstCount_ < 0 || e.burstCount_ > limit)
            faults.push_back({"", "/burstCount",
                              fmt::format("a burst of {} particles; the particle limit is {} per emitter", e.burstCount_, limit)});
        // Rate times lifetime is the number alive once emission is steady: the defaults, 10 a
        // second for 2 s, keep 20.
        if (e.rate_ > 0 && e.lifetime_ > 0 && double(e.rate_) * e.lifetime_ > limit)
            faults.push_back({"", "/rate",
                              fmt::format("{:g} particles a second living {:g} s keep {:g} alive; the particle limit is {} "
                                          "per emitter",
                                          e.rate_, e.lifetime_, double(e.rate_) * e.lifetime_, limit)});
    });
    t.Operation<&ParticleEmitter2D::Emit>("Emit").Doc("Emits count particles now");
}

} // namespace Engine
