// SPDX-License-Identifier: MIT
#include "core/object/SceneObject.h"

#include "core/object/Component.h"
#include "core/frame/Runtime.h"
#include "core/scene/Scene.h"
#include "core/object/Sequence.h"

#include <algorithm>

namespace Engine {

// Keeps the object tree consistent. Ownership lives in the children_ and scene root lists, while
// parent_ and scene_ are plain back pointers that must change along with them. SetActive and
// SetParent recompute the cached activeInHierarchy_ flags through RefreshActive before the runtime
// syncs the subtree. Pick resolves one step of a path, and FindChild chains such steps downwards.
SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this), sequence_(NextSequence()) {}

SceneObject::~SceneObject() {
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    // Left to the implicit destruction, components_ would go before children_, since members are
    // destroyed in reverse order of declaration.
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent once it is in a scene; an object with neither
    // parent nor scene stays inactive.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    if (Runtime* r = Runtime::Current()) r->SyncTree(*this);
}

void SceneObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->RefreshActive(activeInHierarchy_);
}

SceneObject* SceneObject::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)].get() : nullptr;
}

SceneObject* SceneObject::Pick(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view step) {
    for (auto& o : list)
        if (o->name_ == step) return o.get();
    // "Item[2]": the third object named "Item", for copies that share their original's name.
    const auto open = step.rfind('[');
    // At least one digit is required: "Item[2]" has open 4 and size 7, so 6 > 6 is false and it
    // passes, while "Item[]" gives 6 > 5 and is refused.
    if (open == std::string_view::npos || step.back() != ']' || open + 2 > step.size() - 1) return nullptr;
    size_t index = 0;
    for (char ch : step.substr(open + 1, step.size() - open - 2)) {
        if (ch < '0' || ch > '9') return nullptr;
        index = index * 10 + static_cast<size_t>(ch - '0');
    }
    const std::string_view name = step.substr(0, open);
    for (auto& o : list)
        if (o->name_ == name && index-- == 0) return o.get();
    return nullptr;
}

// An empty path yields this object itself, and a trailing slash is ignored: "A/" finds the same
// child as "A".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const SceneObject* next = Pick(cur->children_, path.substr(0, slash));
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<SceneObject>>& v) {
        // From the end: an unloading scene takes its roots from there.
        auto it = std::find_if(v.rbegin(), v.rend(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<SceneObject> out = std::move(*it);
        // A reverse iterator's base() lies one past its element, so the iterator is advanced once
        // to erase that element. The pointer was moved out before, so the erase destroys no
        // object.
        v.erase(std::next(it).base());
        return out;
    };
    std::unique_ptr<SceneObject> self;
    if (parent_) self = take(parent_->children_);
    else if (scene_) self = take(scene_->roots_);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under its own subtree
    // Both the scene and the world pose are read before detaching, because DetachFromOwner clears
    // the links that lead to the scene.
    Scene* targetScene = newParent ? nullptr : scene();
    const Vector3 pos = transform_.position();
    const Quaternion rot = transform_.rotation();
    const Vector3 scale = transform_.lossyScale();
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (!self) return; // an object not yet placed anywhere is placed by its creator
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = targetScene;
        targetScene->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        transform_.SetRotation(rot);
        transform_.SetPosition(pos);
        const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 it stays 6 instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    } else {
        transform_.SetLocalPosition(transform_.localPosition());
    }
    const bool wasActive = activeInHierarchy_;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // A move between two active parents leaves the flag as it was, so no sync is requested.
    if (wasActive != activeInHierarchy_)
        if (Runtime* r = Runtime::Current()) r->SyncTree(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->object_ = this;
    c->sequence_ = NextSequence();
    components_.push_back(std::move(c));
    // The owner and sequence are set before this, so the runtime sees a fully attached component.
    if (activeInHierarchy_)
        if (Runtime* r = Runtime::Current()) r->SyncComponent(ref);
    return ref;
}

} // namespace Engine
