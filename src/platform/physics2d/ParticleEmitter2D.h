// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Vector2.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// Emits point particles from its object's position along its up direction. Each fixed step moves them and
/// tests the path against colliders on collisionMask (triggers and the emitter's own object aside); a particle
/// that hits one dies and OnParticleCollision(the hit object) reaches the live components of the emitter's object.
class ParticleEmitter2D : public Component {
public:
    /// One live particle, in world metres.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
    };

    /// Particles per second while live, default 10; 0 emits none.
    float rate() const { return rate_; }
    void SetRate(float r) { rate_ = r; }
    /// Particles emitted at once whenever the emitter becomes live, default 0.
    int burstCount() const { return burstCount_; }
    void SetBurstCount(int v) { burstCount_ = v; }
    /// Seconds a particle lives, default 2.
    float lifetime() const { return lifetime_; }
    void SetLifetime(float v) { lifetime_ = v; }
    /// Metres per second at emission, default 5.
    float speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    /// Full cone in degrees around the object's up direction, default 30.
    float spreadAngle() const { return spreadAngle_; }
    void SetSpreadAngle(float v) { spreadAngle_ = v; }
    /// Multiplier of the world's gravity, default 1.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float v) { gravityScale_ = v; }
    /// Layers the particles collide with, default all.
    uint32_t collisionMask() const { return collisionMask_; }
    void SetCollisionMask(uint32_t m) { collisionMask_ = m; }

    /// Emits count particles now.
    void Emit(int count);
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void FixedUpdate() override;

    static void Describe(TypeBuilder<ParticleEmitter2D>& t);

private:
    float rate_ = 10;
    int burstCount_ = 0;
    float lifetime_ = 2;
    float speed_ = 5;
    float spreadAngle_ = 30;
    float gravityScale_ = 1;
    uint32_t collisionMask_ = 0xFFFFFFFFu;

    std::vector<Particle> particles_;
    float emitDebt_ = 0;
    std::minstd_rand random_{12345};
};

} // namespace Engine
