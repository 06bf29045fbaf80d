// SPDX-License-Identifier: MIT
#include "core/object/Transform.h"

#include "core/object/SceneObject.h"

namespace Engine {

namespace {
// Composes local position, rotation and scale up the parent chain to answer in world space, and
// converts world values back to local before storing them. No world value is cached: each query
// walks the ancestors again through their owning scene objects. The setters store local values and
// end in Touch, which stamps the transform from this one shared counter.
uint64_t versionCounter = 0;
}

void Transform::Touch() { localVersion_ = ++versionCounter; }

// The largest stamp on the chain wins, which works because stamps come from one counter: with a
// child at 7, touching its parent stamps 8, and the child's version goes from 7 to 8.
uint64_t Transform::version() const {
    uint64_t v = localVersion_;
    for (Transform* p = parent(); p; p = p->parent())
        if (p->localVersion_ > v) v = p->localVersion_;
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    Touch();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    for (Transform* t = parent(); t; t = t->parent())
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

// Recursion undoes the outermost ancestor first, then this transform's offset, rotation and scale.
// With no parent or rotation, position (1,0,0) and scale (2,1,1), world (5,0,0) gives (2,0,0). An
// axis scaled to 0 answers 0 instead of dividing.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 d = localRotation_.Inverse() * (inParent - localPosition_);
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(d.x, localScale_.x), safe(d.y, localScale_.y), safe(d.z, localScale_.z)};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
    return s;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetRotation(q);
    SetPosition(p);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    owner_->SetParent(newParent ? &newParent->gameObject() : nullptr, keepWorld);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
    SceneObject* c = owner_->GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = owner_->FindChild(path);
    return o ? &o->transform() : nullptr;
}

// Starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

} // namespace Engine
