// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/object/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Scene;
template <class T>
class TypeBuilder;

/// An object of a scene: name, tag, layer, own active flag, a transform, ordered components and ordered children.
/// A scene owns its root objects; every object owns its children and its components.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    /// Default "Untagged".
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    /// Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// The own flag and every ancestor's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object and so its subtree, running OnEnable/OnDisable (and a first Awake).
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    /// Moves under a new parent (null: a root of the same scene) as its last child.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int i) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    /// A descendant by path "A/B/C" of child names, first match at each step; "B[2]" is the third child named B.
    SceneObject* FindChild(std::string_view path) const;
    /// The object of list named step, or the n-th of that name for "Name[n]" (0-based); null when none.
    static SceneObject* Pick(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view step);
    /// The object's path from its scene root, names joined by "/".
    std::string Path() const;
    /// The scene this object belongs to (its root's scene).
    Scene* scene() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// Adds an already constructed component, running Awake/OnEnable when the object is active.
    Component& Attach(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }

    /// Creation order; later objects update after earlier ones.
    uint64_t sequence() const { return sequence_; }

    /// The object's own operations for listeners: SetActive(bool), Destroy(), SetParent(ref).
    static void Describe(TypeBuilder<SceneObject>& t);

private:
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class SceneBuilder;

    std::unique_ptr<SceneObject> DetachFromOwner();
    void RefreshActive(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t sequence_ = 0;
};

} // namespace Engine
