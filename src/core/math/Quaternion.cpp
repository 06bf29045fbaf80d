// SPDX-License-Identifier: MIT
#include "core/math/Quaternion.h"

#include "core/math/Mathf.h"

#include <cmath>

namespace Engine {

// Builds, combines, blends and reads back rotations stored as quaternions. Angles enter as half
// angles: a 90 degree turn about y is (0, 0.7071, 0, 0.7071). In a product the right operand acts
// first, so Euler's qy * qx * qz turns about z, then x, then y, and EulerAngles undoes that same
// order. The vector product and the angle readings assume unit length.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation order z, then x, then y: q = qy * qx * qz.
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Axes of length 1e-6 or less normalize to the zero vector and give no rotation.
    if (n.SqrMagnitude() == 0) return Identity();
    const float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length has no direction to keep, so it becomes the identity
    // instead of dividing by nearly zero.
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates v with two cross products. For a 90 degree turn about z and v = (1,0,0), t is
// (0,1.4142,0), t * w adds (0,1,0) and the last term adds (-1,0,0), giving (0,1,0).
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of q = qy * qx * qz, read from the rotation matrix.
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Also keeps asin from values that rounding pushed past 1. An x within about 0.26 degrees of
    // 90 reads as exactly 90; Euler(90,30,10) reads back as (90,20,0).
    if (std::fabs(sinX) >= 0.99999f) {
        // Gimbal lock: fold the z turn into y.
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ey = -ey;
        ez = 0;
    } else {
        // asin gives x between -90 and 90, so other inputs come back as an equal rotation in
        // different angles: Euler(100,0,0) reads as (80,180,180).
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    auto snap = [](float deg) {
        float r = Mathf::WrapDegrees(deg);
        // Values a rounding error below 360 read as 0 so that Euler(0,0,-0.00001) does not show 359.99999.
        return r > 359.9995f ? 0.0f : r;
    };
    return {snap(ex), snap(ey), snap(ez)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    // q and -q are the same rotation; choosing w >= 0 keeps the angle within 180 degrees.
    Quaternion q = w < 0 ? Quaternion{-x, -y, -z, -w} : *this;
    q = q.Normalized();
    angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - q.w * q.w);
    axis = s < 1e-6f ? Vector3{1, 0, 0} : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating one end keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below roughly 3.6 degrees of turn, sin(theta) is too small to divide by well, so a straight
    // blend is normalized instead.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // For ends 90 degrees apart theta is 45, and t = 0.5 weighs both by 0.3827 / 0.7071 = 0.541.
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::fabs(Dot(a, b));
    // The dot product is the cosine of half the angle, hence the doubling. Rounding can lift it
    // above 1, where acos would give NaN.
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

} // namespace Engine
